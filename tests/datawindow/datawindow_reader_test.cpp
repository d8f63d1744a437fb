// The DataWindow source reader over fragments as PowerBuilder exports them, release 5 to the
// newest: every object kind, the painter's PBSELECT form, plain SQL, nesting, tilde escapes
// and sources that end where they should not.

#include "datawindow/datawindow_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datawindow/tilde_escapes.h"

namespace tavimor {
namespace {

using ::testing::ElementsAre;

// Keeps the order of model.objects, which the ElementsAre checks compare position by position, so
// a case pins the reading order of the objects as well as their kinds.
std::vector<std::string> kinds(const DataWindowModel& model) {
  std::vector<std::string> result;
  for (const DataWindowObject& object : model.objects) result.push_back(object.kind);
  return result;
}

// Joins name and height into one string, so a single ElementsAre checks the order, the names and
// the heights of the bands together: a detail band of height 85 becomes "detail=85". The expected
// strings rely on std::to_string printing the height as an integer.
std::vector<std::string> bandNames(const DataWindowModel& model) {
  std::vector<std::string> result;
  for (const DataWindowBand& band : model.bands) result.push_back(band.name + "=" + std::to_string(band.height));
  return result;
}

// A grid of release 5 with its export header, key columns and a PBSELECT with a join, two
// conditions, an order and two arguments.
const std::string kGrid = R"dw($PBExportHeader$d_orders.srd
$PBExportComments$Orders of a customer
release 5;
datawindow(units=0 timer_interval=0 color=1090519039 processing=1 print.margin.left = 110 )
header(height=77 color="536870912" )
summary(height=1 color="536870912" )
footer(height=0 color="536870912" )
detail(height=85 color="536870912" )
table(column=(type=long update=yes updatewhereclause=yes key=yes name=order_id dbname="orders.order_id" )
 column=(type=char(40) update=yes updatewhereclause=yes name=status dbname="orders.status" initial="open" values="Open	O/Closed	C/" )
 column=(type=decimal(2) updatewhereclause=yes name=customer_name dbname="customer.name" )
 retrieve="PBSELECT( VERSION(400) TABLE(NAME=~"orders~" ) TABLE(NAME=~"customer~" ) COLUMN(NAME=~"orders.order_id~") COLUMN(NAME=~"orders.status~") COLUMN(NAME=~"customer.name~")    JOIN (LEFT=~"orders.cust_id~"    OP =~"=~"RIGHT=~"customer.cust_id~" )WHERE(    EXP1 =~"orders.cust_id~"   OP =~"=~"    EXP2 =~":al_customer~"    LOGIC =~"and~" ) WHERE(    EXP1 =~"orders.status~"   OP =~"<>~"    EXP2 =~":as_status~" ) ) ORDER(NAME=~"orders.order_id~" ASC=no ) ARG(NAME = ~"al_customer~" TYPE = number)  ARG(NAME = ~"as_status~" TYPE = string) " update="orders" updatewhere=1 updatekeyinplace=no arguments=(("al_customer", number),("as_status", string)) )
text(band=header alignment="2" text="Order Id"border="0" color="0" x="5" y="4" height="57" width="270"  font.face="Arial" )
column(band=detail id=1 alignment="1" tabsequence=32766 border="0" color="0" x="5" y="4" height="65" width="270" format="[general]"  name=order_id edit.limit=0 )
column(band=detail id=3 alignment="0" tabsequence=10 border="0" color="0" x="284" y="4" height="65" width="600" format="[general]"  name=customer_name )
)dw";

// The raw string needs its dw delimiter: texts such as "sum(amount for group 1)" hold a closing
// parenthesis followed by a quote, which would end a plain raw string early. The summary and
// footer lines stand before detail on purpose, so that source order and band order differ.
const std::string kFreeform = R"dw(release 12.5;
datawindow(units=1 timer_interval=0 color=67108864 processing=0 )
header(height=20 color="536870912" transparency="0" gradient.color="8421504" )
summary(height=0 color="536870912" )
footer(height=4 color="536870912" )
detail(height=200 color="536870912" )
table(column=(type=char(20) updatewhereclause=yes name=region dbname="sales.region" )
 column=(type=decimal(2) updatewhereclause=yes name=amount dbname="sales.amount" )
 retrieve="  SELECT sales.region, sales.amount FROM sales" )
group(level=1 header.height=24 trailer.height=16 by=("region" , "amount" ) header.color="536870912" trailer.color="536870912" )
compute(band=trailer.1 alignment="1" expression="sum(amount for group 1)"border="0" color="0" x="300" y="2" height="12" width="80" format="#,##0.00"  name=c_total visible="1" )
line(band=header x1="0" y1="19" x2="400" y2="19"  name=l_1 visible="1" pen.style="0" pen.width="1" )
rectangle(band=detail x="4" y="4" height="40" width="100"  name=r_1 visible="1" brush.hatch="6" )
roundrectangle(band=detail ellipseheight="36" ellipsewidth="41" x="110" y="4" height="40" width="100"  name=rr_1 )
ellipse(band=detail x="220" y="4" height="40" width="40"  name=oval_1 )
bitmap(band=detail filename="logo.bmp" x="270" y="4" height="32" width="32" border="0"  name=p_logo visible="1" )
button(band=footer text="&Print" enabled=yes action="15" border="0" color="0" x="10" y="0" height="24" width="80" vtextalign="0" htextalign="0"  name=b_print visible="1" )
groupbox(band=detail text="Totals"border="5" color="0" x="4" y="60" height="120" width="380"  name=gb_1 )
graph(band=detail height="100" width="200" x="4" y="80" graphtype="9" title="Sales by region" category="region" values="sum(amount for graph)"  name=gr_1 visible="1" )
inkpicture(band=detail x="10" y="10" height="20" width="20" name=ip_1 )
sparse(names="region")
htmltable(border="1" )
)dw";

// A report nesting two others, one with arguments, and a column with a drop-down DataWindow.
const std::string kNested = R"dw(release 9;
datawindow(units=0 )
detail(height=400 color="536870912" )
table(column=(type=long updatewhereclause=yes name=dept_id dbname="department.dept_id" )
 retrieve="PBSELECT( VERSION(400) TABLE(NAME=~"department~" ) COLUMN(NAME=~"department.dept_id~")) " )
report(band=detail dataobject="d_employees" x="18" y="100" height="136" width="3273" border="0"  height.autosize=yes criteria="" nest_arguments=(("dept_id"),(" :as_x ")) trail_footer = yes  name=dw_employees visible="1" )
column(band=detail id=1 alignment="0" tabsequence=10 border="0" color="0" x="9" y="8" height="56" width="759" format="[general]"  name=dept_id dddw.name=d_dept_pick dddw.displaycolumn=dept_name dddw.datacolumn=dept_id dddw.lines=10 )
)dw";

// Text with every escape; a plain SQL retrieve over lines with quoted names inside.
const std::string kEscapes =
    "release 10;\r\n"
    "datawindow(units=0 )\r\n"
    "detail(height=80 )\r\n"
    "table(column=(type=char(10) name=code dbname=\"item.code\" )\r\n"
    " retrieve=\"SELECT ~\"item~\".~\"code~\"\r\n  FROM ~\"item~\"  \" )\r\n"
    "text(band=detail text=\"Say ~\"hi~\"~r~nnext~ttab ~~ ~065~h42~o103 ~'q~'\" x=\"1\" "
    "y=\"2\" height=\"3\" width=\"4\" name=t_1 )\r\n";

// One row of the table that ReadsRealFragments runs. The check returns void because the ASSERT
// macros need that; a failed ASSERT leaves that check alone, and the loop goes on with the next
// case.
struct ReaderCase {
  const char* what;
  std::string source;
  std::function<void(const DataWindowModel&)> check;
};

// Statics of one file are initialised in the order of their definition, and one case calls
// kGrid.substr while this table is built. The source strings must therefore stay defined above it.
const std::vector<ReaderCase> kReaderCases = {
    {"a release 5 grid with PBSELECT, keys, code table and arguments", kGrid,
     [](const DataWindowModel& m) {
       EXPECT_FALSE(m.error);
       EXPECT_EQ(m.release, "5");
       EXPECT_EQ(m.units, 0);
       // Bands come out from top to bottom of the layout, not in source order: kGrid writes
       // header, summary, footer, detail.
       EXPECT_THAT(bandNames(m), ElementsAre("header=77", "detail=85", "summary=1", "footer=0"));
       ASSERT_EQ(m.columns.size(), 3u);
       EXPECT_EQ(m.columns[0].name, "order_id");
       EXPECT_EQ(m.columns[0].type, "long");
       EXPECT_TRUE(m.columns[0].key);
       EXPECT_TRUE(m.columns[0].update);
       EXPECT_EQ(m.columns[1].type, "char(40)");
       EXPECT_EQ(m.columns[1].initial, "open");
       // The code table keeps its stored form, a tab between display and data value and a slash
       // after each pair. It is not split into pairs here.
       EXPECT_EQ(m.columns[1].values, "Open\tO/Closed\tC/");
       EXPECT_FALSE(m.columns[1].key);
       EXPECT_EQ(m.columns[2].type, "decimal(2)");
       EXPECT_EQ(m.columns[2].dbName, "customer.name");
       // The third column has no update key at all, so a missing flag must read as false, while
       // updatewhereclause=yes on the same column is still taken.
       EXPECT_FALSE(m.columns[2].update);
       EXPECT_TRUE(m.columns[2].updateWhereClause);
       EXPECT_EQ(m.updateTable, "orders");
       EXPECT_THAT(m.updateKeys, ElementsAre("order_id"));
       // Both the arguments=(...) list and the ARG entries inside the PBSELECT name these two
       // arguments. A count of 2 shows that they are not added twice.
       ASSERT_EQ(m.arguments.size(), 2u);
       EXPECT_EQ(m.arguments[0].name, "al_customer");
       EXPECT_EQ(m.arguments[0].type, "number");
       EXPECT_EQ(m.arguments[1].type, "string");
       EXPECT_TRUE(m.pbSelect);
       EXPECT_THAT(m.tables, ElementsAre("orders", "customer"));
       // The PBSELECT is turned into plain SQL. The JOIN becomes a parenthesised condition of its
       // own, the two WHERE entries share a second one joined by the LOGIC word of the first, and
       // ASC=no becomes DESC. Columns and tables after the first are indented to line up, so the
       // comparison also pins spaces and line breaks.
       EXPECT_EQ(m.sql,
                 "SELECT orders.order_id,\n"
                 "       orders.status,\n"
                 "       customer.name\n"
                 "FROM orders,\n"
                 "     customer\n"
                 "WHERE ( orders.cust_id = customer.cust_id )\n"
                 "  and ( orders.cust_id = :al_customer and orders.status <> :as_status )\n"
                 "ORDER BY orders.order_id DESC");
       EXPECT_THAT(kinds(m), ElementsAre("text", "column", "column"));
       EXPECT_EQ(m.objects[0].text, "Order Id");
       EXPECT_EQ(m.objects[0].line, 13);
       // A column object shows the table column its id names.
       EXPECT_EQ(m.objects[2].text, "customer_name");
       // The column object with id=3 is the third object, at index 2, since the text object comes
       // first.
       EXPECT_EQ(m.objects[2].x, 284);
       EXPECT_EQ(m.objects[2].width, 600);
     }},
    {"a release 12.5 freeform with every object kind, a group and unknown keywords", kFreeform,
     [](const DataWindowModel& m) {
       EXPECT_FALSE(m.error);
       EXPECT_EQ(m.release, "12.5");
       EXPECT_EQ(m.units, 1);
       // The group adds header.1 and trailer.1 around detail, with heights 24 and 16 from its
       // header.height and trailer.height, although the group line comes after all the plain bands
       // in the source.
       EXPECT_THAT(bandNames(m),
                   ElementsAre("header=20", "header.1=24", "detail=200", "trailer.1=16", "summary=0", "footer=4"));
       ASSERT_EQ(m.groups.size(), 1u);
       EXPECT_THAT(m.groups[0].by, ElementsAre("region", "amount"));
       // Several keywords can share a kind: roundrectangle counts as rectangle, bitmap is called
       // picture, and inkpicture falls back to other. The keyword field keeps what the source
       // wrote.
       EXPECT_THAT(kinds(m), ElementsAre("compute", "line", "rectangle", "rectangle", "ellipse", "picture", "button",
                                         "groupbox", "graph", "other"));
       EXPECT_EQ(m.objects[0].band, "trailer.1");
       EXPECT_EQ(m.objects[0].text, "sum(amount for group 1)");
       // A line spans its two end points.
       EXPECT_EQ(m.objects[1].y, 19);
       // Width is the distance between x1=0 and x2=400, and height that between y1=19 and y2=19,
       // so a horizontal line has height 0.
       EXPECT_EQ(m.objects[1].width, 400);
       EXPECT_EQ(m.objects[1].height, 0);
       EXPECT_EQ(m.objects[3].keyword, "roundrectangle");
       // The text field is filled from a different key for each kind: the expression for a
       // compute, filename for a picture, text for a button.
       EXPECT_EQ(m.objects[5].text, "logo.bmp");
       EXPECT_EQ(m.objects[6].text, "&Print");
       EXPECT_EQ(m.objects[7].text, "Totals");
       EXPECT_EQ(m.objects[8].width, 200);
       EXPECT_EQ(m.objects[9].keyword, "inkpicture");
       // These two land here and not among the objects, whereas the unknown inkpicture, which has
       // a band and a position, is kept as an object of kind other.
       EXPECT_THAT(m.otherKeywords, ElementsAre("sparse", "htmltable"));
       // Plain SQL stays as written; its tables come from the columns' database names.
       EXPECT_FALSE(m.pbSelect);
       EXPECT_EQ(m.sql, "  SELECT sales.region, sales.amount FROM sales");
       EXPECT_THAT(m.tables, ElementsAre("sales"));
     }},
    {"a report nesting another and a drop-down DataWindow column", kNested,
     [](const DataWindowModel& m) {
       EXPECT_FALSE(m.error);
       ASSERT_THAT(kinds(m), ElementsAre("report", "column"));
       // A report takes dataObject from its dataobject key and shows that same name as its text;
       // its own name, dw_employees, stays separate.
       EXPECT_EQ(m.objects[0].dataObject, "d_employees");
       EXPECT_EQ(m.objects[0].text, "d_employees");
       EXPECT_EQ(m.objects[0].name, "dw_employees");
       // For a column the nested DataWindow comes from dddw.name, so one field covers both ways of
       // referring to another DataWindow.
       EXPECT_EQ(m.objects[1].dataObject, "d_dept_pick");
       EXPECT_EQ(m.sql, "SELECT department.dept_id\nFROM department");
     }},
    {"tilde escapes in texts and a plain SQL retrieve over CR LF lines", kEscapes,
     [](const DataWindowModel& m) {
       EXPECT_FALSE(m.error);
       ASSERT_EQ(m.objects.size(), 1u);
       // The three numeric escapes give ABC: ~065 is decimal 65, ~h42 is hexadecimal 42 and ~o103
       // is octal 103. An escaped quote does not end the string.
       EXPECT_EQ(m.objects[0].text, "Say \"hi\"\r\nnext\ttab ~ ABC 'q'");
       EXPECT_EQ(m.sql, "SELECT \"item\".\"code\"\r\n  FROM \"item\"  ");
       EXPECT_EQ(m.objects[0].line, 7);
     }},
    {"keys in capitals or written twice: the first of each counts",
     "release 9;\ntable(column=(NAME=first Type=long KEY=yes name=second key=no )\n"
     " column=(type=char(4) name=other ) )\n"
     "Text(BAND=detail X=\"7\" x=\"9\" Text=\"A\" text=\"B\" NAME=t_1 Name=t_2 )\n",
     [](const DataWindowModel& m) {
       EXPECT_FALSE(m.error);
       ASSERT_EQ(m.columns.size(), 2u);
       EXPECT_EQ(m.columns[0].name, "first");
       EXPECT_EQ(m.columns[0].type, "long");
       EXPECT_TRUE(m.columns[0].key);
       EXPECT_THAT(m.updateKeys, ElementsAre("first"));
       ASSERT_EQ(m.objects.size(), 1u);
       // The source writes Text, so the keyword is stored in lower case, and key names such as
       // BAND and X match in any case.
       EXPECT_EQ(m.objects[0].keyword, "text");
       EXPECT_EQ(m.objects[0].band, "detail");
       EXPECT_EQ(m.objects[0].x, 7);
       EXPECT_EQ(m.objects[0].text, "A");
       EXPECT_EQ(m.objects[0].name, "t_1");
     }},
    {"a source cut inside an object: the objects before it stay", kGrid.substr(0, kGrid.rfind("name=customer_name")),
     [](const DataWindowModel& m) {
       ASSERT_TRUE(m.error);
       EXPECT_EQ(m.error->line, 15);
       EXPECT_EQ(m.error->column, 7);
       EXPECT_EQ(m.error->message, "the '(' here is not closed");
       EXPECT_THAT(kinds(m), ElementsAre("text", "column"));
       EXPECT_EQ(m.columns.size(), 3u);
     }},
    {"a string that is never closed names the line and column of its quote",
     "release 9;\ndatawindow(units=0 )\ntext(band=detail text=\"Καλημέρα x=\"1\" \n",
     [](const DataWindowModel& m) {
       ASSERT_TRUE(m.error);
       EXPECT_EQ(m.error->line, 3);
       // The quote after x= closes the text, so the quote left open is the one after the 1. Its
       // column counts characters, not bytes: the eight Greek letters take 16 bytes in UTF-8,
       // which would give 45.
       EXPECT_EQ(m.error->column, 37);
       EXPECT_EQ(m.units, 0);
     }},
    {"a stray closing parenthesis", "release 9;\ndetail(height=10 ))\n",
     [](const DataWindowModel& m) {
       ASSERT_TRUE(m.error);
       EXPECT_EQ(m.error->line, 2);
       // Column 18 closes detail and column 19 is the extra parenthesis. The band was complete by
       // then, so it stays in the model.
       EXPECT_EQ(m.error->column, 19);
       EXPECT_EQ(m.error->message, "')' closes no '('");
       EXPECT_THAT(bandNames(m), ElementsAre("detail=10"));
     }},
    {"a key without a value", "release 9;\ndetail(height= )\n",
     [](const DataWindowModel& m) {
       ASSERT_TRUE(m.error);
       // The position is where a value was expected: the closing parenthesis after the blank, not
       // the equals sign in column 14.
       EXPECT_EQ(m.error->column, 16);
     }},
    {"lists nested beyond any real source end the read instead of the stack",
     "release 9;\ntable(" + std::string(100000, '(') + std::string(100000, ')') + ")\n",
     [](const DataWindowModel& m) {
       // With 100000 open parentheses the reader must stop at a depth limit and report an error,
       // since recursion without one could exhaust the stack.
       ASSERT_TRUE(m.error);
       EXPECT_EQ(m.error->message, "lists nest too deeply here");
     }},
    {"an empty source", "",
     [](const DataWindowModel& m) {
       // Empty input is not a fault: the model comes back without an error, with an empty release
       // and no objects.
       EXPECT_FALSE(m.error);
       EXPECT_EQ(m.release, "");
       EXPECT_TRUE(m.objects.empty());
     }},
};

TEST(DataWindowReader, ReadsRealFragments) {
  for (const ReaderCase& c : kReaderCases) {
    // The cases share one test, so the trace adds the case's description to any failure inside its
    // check.
    SCOPED_TRACE(c.what);
    c.check(readDataWindow(c.source));
  }
}

// Numeric escapes are code points written out as UTF-8, so ~233 gives two bytes. They need a full
// set of digits within range: ~999 and ~h4 fail that, lose the tilde and keep the rest as text. An
// unknown letter also just loses its tilde, while a tilde at the very end stays.
TEST(TildeEscapes, DecodeAsPowerBuilderStringsDo) {
  const std::pair<std::string, std::string> cases[] = {
      {"a~~b", "a~b"},
      {"~\"q~\"", "\"q\""},
      {"~r~n~t~v~f~b", "\r\n\t\v\f\b"},
      {"~065~h61~o142", "Aab"},
      {"~233", "\xC3\xA9"},
      {"~999x", "999x"},
      {"~z", "z"},
      {"end~", "end~"},
      {"~h4", "h4"},
  };
  for (const auto& [text, decoded] : cases) EXPECT_EQ(decodeTildeEscapes(text), decoded) << text;
}

}  // namespace
}  // namespace tavimor
