#include "generated_application.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

#include "browser/application_load.h"
#include "browser/controller.h"
#include "browser/start_steps.h"
#include "figures.h"
#include "orca/writer/pbl_writer.h"
#include "platform/safe_file.h"

namespace tavimor::bench {
namespace {

// A script of `lines` lines, as PowerBuilder events commonly are: assignments, with an
// if block every sixteenth line; Unicode libraries get text outside Latin-1 too (Greek, as in
// the applications of the corpus).
std::string script(std::string_view what, const GeneratedShape& shape) {
  const int lines = shape.scriptLines;
  const bool unicode = shape.unicode;
  std::string s;
  for (int i = 0; i < lines; ++i) {
    const std::string n = std::to_string(i);
    if (i % 16 == 15) {
      s += "if li_count > " + n + " then\r\n\tli_count = li_count - " + n + "\r\nend if\r\n";
      i += 2;
    } else if (unicode && i % 10 == 4) {
      s += "ls_text = \"\u03a0\u03bb\u03b7\u03c1\u03c9\u03bc\u03ae " + n +
           "\" + string(li_count) // \u03c3\u03c7\u03cc\u03bb\u03b9\u03bf\r\n";
    } else {
      s += "ls_text = \"" + std::string(what) + " line " + n + "\" + string(li_count)\r\n";
    }
  }
  return s;
}

std::string windowSource(const std::string& name, const std::string& ancestor, const GeneratedShape& shape) {
  std::string s = "forward\r\nglobal type " + name + " from " + ancestor + "\r\nend type\r\n";
  for (int c = 0; c < 4; ++c)
    s += "type cb_" + std::to_string(c) + " from commandbutton within " + name + "\r\nend type\r\n";
  s += "end forward\r\n\r\nglobal type " + name + " from " + ancestor +
       "\r\ninteger width = 2000\r\ninteger height = 1200\r\nend type\r\nglobal " + name + " " + name +
       "\r\n\r\ntype variables\r\ninteger ii_count\r\nstring is_title\r\nend variables\r\n\r\n";
  s += "forward prototypes\r\npublic function integer of_refresh ()\r\nend prototypes\r\n\r\n";
  s += "public function integer of_refresh ();integer li_count\r\nstring ls_text\r\n" + script("refresh", shape) +
       "return 1\r\nend function\r\n\r\n";
  s += "event open;integer li_count\r\nstring ls_text\r\n" + script("open", shape) + "end event\r\n\r\n";
  for (int c = 0; c < 4; ++c) {
    const std::string control = "cb_" + std::to_string(c);
    s += "type " + control + " from commandbutton within " + name + "\r\ninteger x = " + std::to_string(100 * c) +
         "\r\nstring text = \"Button\"\r\nend type\r\n\r\n";
    s += "event clicked;integer li_count\r\nstring ls_text\r\n" + script(control, shape) + "end event\r\n\r\n";
  }
  return s;
}

std::string functionSource(const std::string& name, const GeneratedShape& shape) {
  return "global type " + name +
         " from function_object\r\nend type\r\n\r\nforward prototypes\r\nglobal function integer " + name +
         " (integer ai_value, string as_text)\r\nend prototypes\r\n\r\nglobal function integer " + name +
         " (integer ai_value, string as_text);integer li_count\r\nstring ls_text\r\n" + script(name, shape) +
         "return ai_value\r\nend function\r\n";
}

std::string structureSource(const std::string& name) {
  return "global type " + name +
         " from structure\r\n\tinteger\t\tid\r\n\tstring\t\tname\r\n\tdecimal\t\tamount\r\nend type\r\n";
}

std::string applicationSource(const std::string& name) {
  return "forward\r\nglobal type " + name + " from application\r\nend type\r\nglobal transaction sqlca\r\n" +
         "global error error\r\nglobal message message\r\nend forward\r\n\r\nglobal variables\r\nstring gs_user\r\n" +
         "end variables\r\n\r\nglobal type " + name + " from application\r\nend type\r\nglobal " + name + " " + name +
         "\r\n\r\non " + name + ".create\r\nsqlca = create transaction\r\nend on\r\n";
}

// Bytes that stand for a compiled entry: what the load never reads.
std::string compiledBytes(size_t count, int seed) {
  std::string bytes(count, '\0');
  uint32_t x = 2463534242u + static_cast<uint32_t>(seed);
  for (char& c : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x);
  }
  return bytes;
}

// Generates the entries in order: position 0 is the application; then functions,
// structures, menus, user objects and windows. Windows come in chains of ten, each
// inheriting from the window generated before it.
class Generator {
 public:
  explicit Generator(const GeneratedShape& shape) : shape_(shape) {}

  orca::PblWriterEntry next() {
    const int n = position_++;
    char name[16];
    orca::PblWriterEntry entry;
    if (n == 0) {
      entry.name = "bench.sra";
      entry.text = applicationSource("bench");
    } else if (n % 5 == 1) {
      std::snprintf(name, sizeof name, "f_%04d", n);
      entry.name = std::string(name) + ".srf";
      entry.text = functionSource(name, shape_);
    } else if (n % 25 == 2) {
      std::snprintf(name, sizeof name, "s_%04d", n);
      entry.name = std::string(name) + ".srs";
      entry.text = structureSource(name);
    } else if (n % 10 == 3) {
      std::snprintf(name, sizeof name, "m_%04d", n);
      entry.name = std::string(name) + ".srm";
      entry.text = windowSource(name, "menu", shape_);
    } else if (n % 10 == 4) {
      std::snprintf(name, sizeof name, "u_%04d", n);
      entry.name = std::string(name) + ".sru";
      entry.text = windowSource(name, "userobject", shape_);
    } else {
      std::snprintf(name, sizeof name, "w_%04d", n);
      const std::string ancestor = windows_++ % 10 == 0 ? std::string("window") : lastWindow_;
      entry.name = std::string(name) + ".srw";
      entry.text = windowSource(name, ancestor, shape_);
      lastWindow_ = name;
    }
    entry.comment = "generated entry " + std::to_string(n);
    entry.modified = 1700000000;
    return entry;
  }

 private:
  const GeneratedShape& shape_;
  int position_ = 0;
  int windows_ = 0;
  std::string lastWindow_;
};

// The compiled extension of a source entry's name ("w_0001.srw" -> "w_0001.win").
std::string compiledName(const std::string& sourceName) {
  static const std::pair<const char*, const char*> kExtensions[] = {
      {".sra", ".apl"}, {".srf", ".fun"}, {".srm", ".men"}, {".srs", ".str"},
      {".sru", ".udo"}, {".srw", ".win"}, {".srd", ".dwo"}};
  const std::string base = sourceName.substr(0, sourceName.size() - 4);
  for (const auto& [source, compiled] : kExtensions)
    if (sourceName.ends_with(source)) return base + compiled;
  return base + ".bin";
}

// The file PowerBuilder exports for an entry: the header line, the comment line, the text.
std::string exportedFile(const orca::PblWriterEntry& entry) {
  return "$PBExportHeader$" + entry.name + "\r\n$PBExportComments$" + entry.comment + "\r\n" + entry.text;
}

bool writeFile(const std::string& path, const std::string& bytes) {
  std::string error;
  if (replaceFileContents(path, bytes, &error)) return true;
  std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.c_str());
  return false;
}

// The generated DataWindows of library `l`: d_0000, d_0001, ... counted over all libraries.
void addDataWindows(const GeneratedShape& shape, int l, int libraries, int& next,
                    std::vector<orca::PblWriterEntry>& entries, GeneratedApplication& application) {
  const int count = shape.dataWindows / libraries + (l < shape.dataWindows % libraries ? 1 : 0);
  for (int d = 0; d < count; ++d, ++next) {
    char name[16];
    std::snprintf(name, sizeof name, "d_%04d", next);
    orca::PblWriterEntry entry;
    entry.name = std::string(name) + ".srd";
    entry.text = generatedDataWindowSource(next);
    entry.comment = "generated DataWindow " + std::to_string(next);
    entry.modified = 1700000000;
    application.sourceBytes += entry.text.size();
    entries.push_back(std::move(entry));
  }
}

}  // namespace

std::string generatedDataWindowSource(int n) {
  const std::string font =
      " font.face=\"Tahoma\" font.height=\"-8\" font.weight=\"400\" font.family=\"2\" font.pitch=\"2\" "
      "font.charset=\"0\" background.mode=\"1\" background.color=\"536870912\" )\r\n";
  const std::string table = "t" + std::to_string(n % 97);
  std::string text =
      "release 9;\r\ndatawindow(units=0 timer_interval=0 color=16777215 processing=1 HTMLDW=no "
      "print.documentname=\"\" print.orientation = 0 print.margin.left = 110 print.margin.right = 110 "
      "print.margin.top = 96 print.margin.bottom = 96 print.paper.source = 0 print.paper.size = 0 print.prompt=no "
      "grid.lines=0 grid.columnmove=no selected.mouse=no )\r\nheader(height=80 color=\"536870912\" )\r\n"
      "summary(height=92 color=\"536870912\" )\r\nfooter(height=0 color=\"536870912\" )\r\n"
      "detail(height=76 color=\"536870912\" )\r\ntable(";
  std::string select = "PBSELECT( VERSION(400) TABLE(NAME=~\"" + table + "~\" ) TABLE(NAME=~\"code~\" ) ";
  std::string objects;
  for (int c = 0; c < 10; ++c) {
    const std::string column = "col_" + std::to_string(c);
    const std::string x = std::to_string(9 + c * 330);
    text += std::string(c ? " " : "") + "column=(type=" + (c % 3 ? "char(40)" : "decimal(2)") +
            " update=yes updatewhereclause=yes" + (c == 0 ? " key=yes" : "") + " name=" + column + " dbname=\"" +
            table + "." + column + "\" )\r\n";
    select += "COLUMN(NAME=~\"" + table + "." + column + "~\") ";
    objects += "text(band=header alignment=\"2\" text=\"Column " + std::to_string(c) +
               "\" border=\"0\" color=\"0\" x=\"" + x + "\" y=\"8\" height=\"64\" width=\"320\" name=" + column + "_t" +
               font;
    objects += "column(band=detail id=" + std::to_string(c + 1) +
               " alignment=\"0\" tabsequence=" + std::to_string((c + 1) * 10) + " border=\"0\" color=\"0\" x=\"" + x +
               "\" y=\"4\" height=\"64\" width=\"320\" format=\"[general]\" name=" + column +
               " edit.limit=40 edit.case=any edit.autoselect=yes edit.autohscroll=yes" + font;
  }
  select += "JOIN (LEFT=~\"" + table + ".col_1~\" OP =~\"=~\"RIGHT=~\"code.code~\" )WHERE( EXP1 =~\"" + table +
            ".col_0~\" OP =~\">=~\" EXP2 =~\":al_from~\" ) ) ORDER(NAME=~\"" + table +
            ".col_2~\" ASC=yes ) ARG(NAME = ~\"al_from~\" TYPE = number) ";
  text += " retrieve=\"" + select + "\" update=\"" + table +
          "\" updatewhere=1 updatekeyinplace=no arguments=((\"al_from\", number)) )\r\n" + objects;
  text +=
      "compute(band=summary alignment=\"1\" expression=\"sum(col_0 for all)\"border=\"0\" color=\"0\" "
      "x=\"9\" y=\"12\" height=\"64\" width=\"320\" format=\"#,##0.00\" name=c_total" +
      font;
  text +=
      "compute(band=summary alignment=\"0\" expression=\"'Rows: ' + string(rowcount())\"border=\"0\" "
      "color=\"0\" x=\"339\" y=\"12\" height=\"64\" width=\"640\" format=\"[general]\" name=c_rows" +
      font;
  text +=
      "line(band=summary x1=\"9\" y1=\"4\" x2=\"3300\" y2=\"4\" name=l_1 pen.style=\"0\" pen.width=\"5\" "
      "pen.color=\"0\" background.mode=\"2\" background.color=\"16777215\" )\r\n";
  text += "htmltable(border=\"1\" )\r\nhtmlgen(clientevents=\"1\" clientvalidation=\"1\" )\r\n";
  return text;
}

GeneratedShape largeApplicationShape() {
  GeneratedShape shape;
  shape.libraries = 105;
  shape.entries = 1850;
  shape.scriptLines = 60;
  shape.unicode = true;
  shape.compiledBytes = 24000;
  shape.exportedSource = true;
  return shape;
}

bool writeGeneratedApplication(const std::string& directory, const GeneratedShape& shape,
                               GeneratedApplication& application) {
  application = {};
  Generator generator(shape);
  orca::PblWriterOptions options;
  options.unicode = shape.unicode;
  const int libraries = std::max(1, shape.libraries);
  int nextDataWindow = 0;
  for (int l = 0; l < libraries; ++l) {
    const int count = shape.entries / libraries + (l < shape.entries % libraries ? 1 : 0);
    const std::string folder = directory + "/source/lib" + std::to_string(l);
    if (shape.exportedSource) {
      std::error_code error;
      std::filesystem::create_directories(folder, error);
      application.sourceFolders.push_back(folder);
    }
    std::vector<orca::PblWriterEntry> entries;
    for (int e = 0; e < count; ++e) {
      orca::PblWriterEntry entry = generator.next();
      application.sourceBytes += entry.text.size();
      if (shape.exportedSource && !writeFile(folder + "/" + entry.name, exportedFile(entry))) return false;
      if (shape.compiledBytes > 0 && !entry.name.ends_with(".srs")) {
        orca::PblWriterEntry compiled;
        compiled.name = compiledName(entry.name);
        compiled.text = compiledBytes(shape.compiledBytes, static_cast<int>(entries.size()));
        compiled.raw = true;
        compiled.modified = entry.modified;
        entries.push_back(std::move(entry));
        entries.push_back(std::move(compiled));
      } else {
        entries.push_back(std::move(entry));
      }
    }
    addDataWindows(shape, l, libraries, nextDataWindow, entries, application);
    const std::string path = directory + "/lib" + std::to_string(l) + ".pbl";
    const std::string bytes = orca::buildPbl(entries, options).bytes;
    if (!writeFile(path, bytes)) return false;
    application.libraryBytes += bytes.size();
    application.libraries.push_back(path);
  }
  return true;
}

bool writeGeneratedApplication(const std::string& directory, int libraryCount, int entriesPerLibrary,
                               GeneratedApplication& application) {
  GeneratedShape shape;
  shape.libraries = libraryCount;
  shape.entries = libraryCount * entriesPerLibrary;
  return writeGeneratedApplication(directory, shape, application);
}

namespace {

std::vector<std::string> withApplicationLibraryFirst(const std::vector<std::string>& libraries) {
  std::vector<std::string> list;
  if (libraries.empty()) return list;
  list.push_back(libraries.front());
  list.insert(list.end(), libraries.begin(), libraries.end());
  return list;
}

}  // namespace

std::vector<std::string> applicationLibraryList(const GeneratedApplication& application) {
  return withApplicationLibraryFirst(application.libraries);
}

std::vector<std::string> sourceFolderLibraryList(const GeneratedApplication& application) {
  return withApplicationLibraryFirst(application.sourceFolders);
}

double timeGeneratedLoad(TController& controller, const HeadlessBenchHost& host,
                         const GeneratedApplication& application) {
  controller.state.CurrentAppName = kGeneratedAppName;
  controller.Libraries = applicationLibraryList(application);
  if (!bindLibraryAccess(controller)) return -1;
  const auto start = Clock::now();
  LoadApplication(controller);
  const double time = seconds(start, Clock::now());
  return host.messages == 0 && host.paneOpen ? time : -1;
}

std::string makeTemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tavimor-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return std::string();
  return pattern;
}

std::string benchDirectory(const std::string& given, bool& temporary) {
  temporary = given.empty();
  const std::string directory = temporary ? makeTemporaryDirectory() : given;
  std::error_code error;
  if (!directory.empty()) std::filesystem::create_directories(directory, error);
  if (directory.empty() || error) {
    std::fprintf(stderr, "cannot create the directory %s\n", temporary ? "(temporary)" : given.c_str());
    return {};
  }
  return directory;
}

}  // namespace tavimor::bench
