// tavimor-cli datawindows and load --datawindow NAME --pane VIEW run as processes over a
// library with a window and two DataWindows: the rows printed, and the exit codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_home.h"
#include "run_process.h"
#include "support/entry_sources.h"
#include "support/pbl_fixture.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {
namespace {

const std::string kList =
    "release 7;\r\ndatawindow(units=0 )\r\nheader(height=60 )\r\ndetail(height=80 )\r\n"
    "table(column=(type=char(20) update=yes updatewhereclause=yes key=yes name=code dbname=\"item.code\" )\r\n"
    " column=(type=decimal(2) updatewhereclause=yes name=price dbname=\"item.price\" values=\"Low~t1/High~t2/\" )\r\n"
    " retrieve=\"PBSELECT( VERSION(400) TABLE(NAME=~\"item~\" ) COLUMN(NAME=~\"item.code~\") "
    "COLUMN(NAME=~\"item.price~\")WHERE(    EXP1 =~\"item.code~\"   OP =~\"like~\"    EXP2 =~\":as_code~\" ) ) "
    "ARG(NAME = ~\"as_code~\" TYPE = string) \" update=\"item\" arguments=((\"as_code\", string)) )\r\n"
    "text(band=header text=\"Code~tupper(~\"code~\")\" x=\"5\" y=\"4\" height=\"52\" width=\"200\" name=t_code )\r\n"
    "column(band=detail id=1 x=\"5\" y=\"4\" height=\"64\" width=\"200\" name=code )\r\n"
    "compute(band=detail expression=\"price * 2\" x=\"210\" y=\"4\" height=\"64\" width=\"150\" name=c_double )\r\n";

const std::string kBroken = "release 7;\r\ndetail(height=80 )\r\ntext(band=detail text=\"open x=\"1\" )\r\n";

const std::string kWindow =
    "forward\r\nglobal type w_items from window\r\nend type\r\ntype dw_1 from datawindow within w_items\r\n"
    "end type\r\nend forward\r\n\r\nglobal type w_items from window\r\nend type\r\nglobal w_items w_items\r\n\r\n"
    "on w_items.create\r\nthis.dw_1=create dw_1\r\nend on\r\n\r\n"
    "event open;dw_1.DataObject = \"d_items\"\r\nend event\r\n\r\n"
    "type dw_1 from datawindow within w_items\r\nstring dataobject = \"d_items\"\r\nend type\r\n";

class DataWindowCommandTest : public ::testing::Test {
 protected:
  DataWindowCommandTest() {
    library = writeFixture(dir, "items.pbl",
                           {sourceEntry("demo.sra", applicationSource("demo")), sourceEntry("w_items.srw", kWindow),
                            sourceEntry("d_items.srd", kList, "the items"), sourceEntry("d_broken.srd", kBroken)},
                           ansiLibrary());
  }

  ProcessResult run(const std::string& command, std::vector<std::string> arguments) {
    std::vector<std::string> args = {command, "--no-settings", "--libraries", library, "--"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    return runTool("tavimor-cli", args);
  }

  ScratchDir dir;
  ScopedConfigHome configHome{dir.file("config")};
  std::string library;
};

TEST_F(DataWindowCommandTest, ListsEveryDataWindowAndFailsOnTheMalformedOne) {
  const ProcessResult result = run("datawindows", {});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(outputLines(result.out), (std::vector<std::string>{
                                         "d_broken\t" + library + "\t7\t0\t\t",
                                         "d_items\t" + library + "\t7\t2\titem\tas_code",
                                     }));
  EXPECT_NE(result.err.find("d_broken: Line 3, column 33: the string opened here is not closed"), std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("Objects = 3"), std::string::npos) << "the classes count without the DataWindows";
}

TEST_F(DataWindowCommandTest, EachViewOfADataWindow) {
  struct Case {
    std::string pane;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"columns",
       {"code\tchar(20)\titem.code\tyes\tyes\tyes\t\t", "price\tdecimal(2)\titem.price\t\t\tyes\t\tLow 1/High 2/"}},
      {"sql", {"SELECT item.code,", "       item.price", "FROM item", "WHERE item.code like :as_code"}},
      {"layout",
       {"header\ttext\tt_code\t5\t4\t200\t52\tCode upper(\"code\")", "detail\tcolumn\tcode\t5\t4\t200\t64\tcode",
        "detail\tcompute\tc_double\t210\t4\t150\t64\tprice * 2"}},
      {"used-by",
       {"w_items\topen\tassignment\t1\tdw_1.DataObject = \"d_items\"",
        "w_items\tdw_1\tdataobject\t1\tstring dataobject = \"d_items\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pane);
    const ProcessResult result = run("load", {"--datawindow", "D_ITEMS", "--pane", c.pane});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(outputLines(result.out), c.lines);
  }
  const ProcessResult source = run("load", {"--datawindow", "d_items", "--pane", "source"});
  EXPECT_EQ(source.out.size() + std::count(kList.begin(), kList.end(), '\r'), kList.size());
}

TEST_F(DataWindowCommandTest, UnknownNamesAndWrongCombinations) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string error;
  };
  const Case cases[] = {
      {{"--datawindow", "d_none", "--pane", "sql"}, 4, "no DataWindow object d_none"},
      {{"--datawindow", "d_items"}, 2, "--datawindow needs --pane columns|sql|layout|source|used-by"},
      {{"--datawindow", "d_items", "--pane", "script"}, 2, "--datawindow needs --pane"},
      {{"--pane", "layout"}, 2, "--pane layout needs --datawindow NAME"},
      {{"--datawindow", "d_broken", "--pane", "layout"}, 1, "d_broken: Line 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const ProcessResult result = run("load", c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
  }
  EXPECT_EQ(run("datawindows", {"--pane", "sql"}).exitCode, 2);
}

}  // namespace
}  // namespace tavimor::testing
