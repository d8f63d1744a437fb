#include "generated_application.h"

#include <stdlib.h>

#include <filesystem>
#include <string_view>

#include "orca/writer/pbl_writer.h"
#include "platform/safe_file.h"

namespace tavimor::bench {
namespace {

// A script of about 40 lines, as PowerBuilder events commonly are.
std::string script(std::string_view what) {
  std::string s;
  for (int i = 0; i < 40; ++i)
    s += "ls_text = \"" + std::string(what) + " line " + std::to_string(i) + "\" + string(li_count)\r\n";
  return s;
}

std::string windowSource(const std::string& name, const std::string& ancestor) {
  std::string s = "forward\r\nglobal type " + name + " from " + ancestor + "\r\nend type\r\n";
  for (int c = 0; c < 4; ++c)
    s += "type cb_" + std::to_string(c) + " from commandbutton within " + name + "\r\nend type\r\n";
  s += "end forward\r\n\r\nglobal type " + name + " from " + ancestor +
       "\r\ninteger width = 2000\r\ninteger height = 1200\r\nend type\r\nglobal " + name + " " + name +
       "\r\n\r\ntype variables\r\ninteger ii_count\r\nstring is_title\r\nend variables\r\n\r\n";
  s += "forward prototypes\r\npublic function integer of_refresh ()\r\nend prototypes\r\n\r\n";
  s += "public function integer of_refresh ();integer li_count\r\nstring ls_text\r\n" + script("refresh") +
       "return 1\r\nend function\r\n\r\n";
  s += "event open;integer li_count\r\nstring ls_text\r\n" + script("open") + "end event\r\n\r\n";
  for (int c = 0; c < 4; ++c) {
    const std::string control = "cb_" + std::to_string(c);
    s += "type " + control + " from commandbutton within " + name + "\r\ninteger x = " + std::to_string(100 * c) +
         "\r\nstring text = \"Button\"\r\nend type\r\n\r\n";
    s += "event clicked;integer li_count\r\nstring ls_text\r\n" + script(control) + "end event\r\n\r\n";
  }
  return s;
}

std::string functionSource(const std::string& name) {
  return "global type " + name +
         " from function_object\r\nend type\r\n\r\nforward prototypes\r\nglobal function integer " + name +
         " (integer ai_value, string as_text)\r\nend prototypes\r\n\r\nglobal function integer " + name +
         " (integer ai_value, string as_text);integer li_count\r\nstring ls_text\r\n" + script(name) +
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

// Generates the entries in order: position 0 is the application; then functions,
// structures, menus, user objects and windows. Windows come in chains of ten, each
// inheriting from the window generated before it.
class Generator {
 public:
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
      entry.text = functionSource(name);
    } else if (n % 25 == 2) {
      std::snprintf(name, sizeof name, "s_%04d", n);
      entry.name = std::string(name) + ".srs";
      entry.text = structureSource(name);
    } else if (n % 10 == 3) {
      std::snprintf(name, sizeof name, "m_%04d", n);
      entry.name = std::string(name) + ".srm";
      entry.text = windowSource(name, "menu");
    } else if (n % 10 == 4) {
      std::snprintf(name, sizeof name, "u_%04d", n);
      entry.name = std::string(name) + ".sru";
      entry.text = windowSource(name, "userobject");
    } else {
      std::snprintf(name, sizeof name, "w_%04d", n);
      const std::string ancestor = windows_++ % 10 == 0 ? std::string("window") : lastWindow_;
      entry.name = std::string(name) + ".srw";
      entry.text = windowSource(name, ancestor);
      lastWindow_ = name;
    }
    entry.comment = "generated entry " + std::to_string(n);
    entry.modified = 1700000000;
    return entry;
  }

 private:
  int position_ = 0;
  int windows_ = 0;
  std::string lastWindow_;
};

}  // namespace

bool writeGeneratedApplication(const std::string& directory, int libraryCount, int entriesPerLibrary,
                               GeneratedApplication& application) {
  application = {};
  Generator generator;
  for (int l = 0; l < libraryCount; ++l) {
    std::vector<orca::PblWriterEntry> entries;
    for (int e = 0; e < entriesPerLibrary; ++e) {
      entries.push_back(generator.next());
      application.sourceBytes += entries.back().text.size();
    }
    const std::string path = directory + "/lib" + std::to_string(l) + ".pbl";
    std::string error;
    if (!replaceFileContents(path, orca::buildPbl(entries, orca::PblWriterOptions{}).bytes, &error)) {
      std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.c_str());
      return false;
    }
    application.libraries.push_back(path);
  }
  return true;
}

std::vector<std::string> applicationLibraryList(const GeneratedApplication& application) {
  std::vector<std::string> list;
  if (application.libraries.empty()) return list;
  list.push_back(application.libraries.front());
  list.insert(list.end(), application.libraries.begin(), application.libraries.end());
  return list;
}

std::string makeTemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tavimor-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return std::string();
  return pattern;
}

}  // namespace tavimor::bench
