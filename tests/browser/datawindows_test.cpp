// The DataWindow objects of a load: listed beside the classes without entering them, read on
// first use, and who uses them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/datawindow_catalog.h"
#include "browser/datawindow_users.h"
#include "browser/datawindow_views.h"
#include "load_fixture.h"

namespace tavimor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A window whose control dw_list is declared with d_orders and given d_detail by its open
// event; a commented-out line names a third DataWindow.
const std::string kOrdersWindow =
    "forward\r\nglobal type w_orders from window\r\nend type\r\ntype dw_list from datawindow within w_orders\r\n"
    "end type\r\nend forward\r\n\r\nglobal type w_orders from window\r\nend type\r\nglobal w_orders w_orders\r\n\r\n"
    "on w_orders.create\r\nthis.dw_list=create dw_list\r\nthis.Control[]={this.dw_list}\r\nend on\r\n\r\n"
    "event open;dw_list.DataObject = 'd_detail'\r\n// dw_list.dataobject = \"d_old\"\r\nend event\r\n\r\n"
    "type dw_list from datawindow within w_orders\r\ninteger x = 10\r\nstring dataobject = \"d_orders\"\r\n"
    "end type\r\n";

const std::string kOrders =
    "release 6;\r\ndatawindow(units=0 )\r\ndetail(height=80 )\r\n"
    "table(column=(type=long key=yes name=order_id dbname=\"orders.order_id\" )\r\n"
    " retrieve=\"PBSELECT( VERSION(400) TABLE(NAME=~\"orders~\" ) COLUMN(NAME=~\"orders.order_id~\")) \" )\r\n"
    "column(band=detail id=1 x=\"5\" y=\"4\" height=\"64\" width=\"300\" name=order_id )\r\n";

// Nests d_orders as a report and as the drop-down DataWindow of a column.
const std::string kDetail =
    "release 6;\r\ndatawindow(units=0 )\r\ndetail(height=200 )\r\n"
    "table(column=(type=long name=order_id dbname=\"detail.order_id\" )\r\n retrieve=\"SELECT order_id FROM detail\" "
    ")\r\n"
    "column(band=detail id=1 x=\"5\" y=\"4\" height=\"64\" width=\"300\" name=order_id dddw.name=d_orders )\r\n"
    "report(band=detail dataobject=\"d_orders\" x=\"5\" y=\"80\" height=\"100\" width=\"300\" name=dw_nested )\r\n";

class DataWindowsTest : public LoadTest {
 protected:
  void useOrders() {
    const std::string first = library(
        "first", {sourceEntry("demo.sra", applicationSource("demo")), sourceEntry("w_orders.srw", kOrdersWindow),
                  sourceEntry("d_orders.srd", kOrders, "orders of a customer", 1000000000)});
    // A DataWindow of the same name in a later library is no duplicate of a class.
    const std::string second = library(
        "second", {sourceEntry("d_detail.srd", kDetail), sourceEntry("d_orders.srd", "release 6;\r\n", "later")});
    useApplication("demo", {first, second});
  }

  std::vector<std::string> dataWindowNames() const {
    std::vector<std::string> names;
    for (const DataWindowEntry& entry : controller.DataWindows) names.push_back(entry.Name);
    return names;
  }
};

TEST_F(DataWindowsTest, ALoadListsTheDataWindowsApartFromTheClassesWithoutReadingThem) {
  useOrders();
  load();

  EXPECT_THAT(host.messageLines(), IsEmpty());
  EXPECT_THAT(dataWindowNames(), ElementsAre("d_detail", "d_orders"));
  const DataWindowEntry& orders = controller.DataWindows[1];
  EXPECT_EQ(orders.Library, controller.Libraries[1]);
  EXPECT_EQ(orders.Comment, "orders of a customer");
  EXPECT_FALSE(orders.Read);
  EXPECT_TRUE(orders.Source.empty());
  EXPECT_THAT(entryNames(), ElementsAre("demo", "globals", "w_orders"));
  EXPECT_EQ(host.statusCells[0], "Objects = 3");
  EXPECT_THAT(controller.Duplicates, IsEmpty());
}

TEST_F(DataWindowsTest, ALoadWithoutListingKeepsTheSameClasses) {
  useOrders();
  controller.ListDataWindows = false;
  load();

  EXPECT_THAT(dataWindowNames(), IsEmpty());
  EXPECT_THAT(entryNames(), ElementsAre("demo", "globals", "w_orders"));
  EXPECT_EQ(host.statusCells[0], "Objects = 3");
}

TEST_F(DataWindowsTest, OpeningReadsTheFirstLibrarysDataWindowOnce) {
  useOrders();
  load();

  EXPECT_EQ(OpenDataWindow(controller, "D_ORDERS"), findDataWindow(controller, "d_orders"));
  const DataWindowEntry* orders = findDataWindow(controller, "d_orders");
  ASSERT_TRUE(orders && orders->Read && orders->Exported);
  EXPECT_EQ(orders->Source, kOrders);
  EXPECT_EQ(orders->Model.sql, "SELECT orders.order_id\nFROM orders");
  EXPECT_THAT(dataWindowListRow(*orders), ElementsAre("d_orders", controller.Libraries[1], "6", "1", "orders", ""));
  EXPECT_EQ(OpenDataWindow(controller, "d_none"), nullptr);
  EXPECT_THAT(host.messageLines(), IsEmpty());
  EXPECT_FALSE(controller.state.CancelRequested);
}

std::vector<std::string> useTexts(const std::vector<DataWindowUse>& uses) {
  std::vector<std::string> texts;
  for (const DataWindowUse& use : uses)
    texts.push_back(use.EntryName + " " + use.Item + " " + use.How + " " + std::to_string(use.Line));
  return texts;
}

TEST_F(DataWindowsTest, UsersAreDeclaredControlsAssigningScriptsAndNestingDataWindows) {
  useOrders();
  load();

  const std::vector<DataWindowUse> orders = DataWindowUsers(controller, "d_orders");
  EXPECT_THAT(useTexts(orders), ElementsAre("w_orders dw_list dataobject 2", "d_detail order_id dropdown 6",
                                            "d_detail dw_nested report 7"));
  EXPECT_EQ(orders[0].Locator.Kind, ObjectLocator::kSelectItem);
  EXPECT_EQ(orders[0].Locator.ItemName, "dw_list");
  EXPECT_EQ(orders[0].Locator.ClassName, "w_orders");
  EXPECT_TRUE(orders[1].ByDataWindow);

  const std::vector<DataWindowUse> detail = DataWindowUsers(controller, "D_Detail");
  EXPECT_THAT(useTexts(detail), ElementsAre("w_orders open assignment 1"));
  EXPECT_EQ(detail[0].Locator.ItemName, "open");
  EXPECT_EQ(detail[0].Text, "dw_list.DataObject = 'd_detail'");
  // The commented-out line assigns nothing.
  EXPECT_THAT(DataWindowUsers(controller, "d_old"), IsEmpty());
  EXPECT_TRUE(controller.DataWindowUses.has_value());
}

TEST_F(DataWindowsTest, AControlNamesTheDataWindowItIsDeclaredWithOrInherits) {
  useOrders();
  load();
  TpLibObject* window = object("w_orders");
  ASSERT_TRUE(window);
  EnsureParsed(controller, *window);
  const TpControl* list = window->Controls.find("dw_list");
  ASSERT_TRUE(list);
  EXPECT_EQ(declaredDataObject(list), "d_orders");
  EXPECT_EQ(dataObjectHint(list), "DataWindow object d_orders");
  // The open event assigns another one: an assignment is no declaration.
  EXPECT_EQ(declaredDataObject(window), "");
  EXPECT_EQ(dataObjectHint(window), "");
  // A descendant's control without a dataobject of its own has its ancestor's.
  TpControl inherited;
  inherited.Declaration = "integer x = 20\r\n";
  inherited.AncestorLink = const_cast<TpControl*>(list);
  EXPECT_EQ(declaredDataObject(&inherited), "d_orders");
  EXPECT_EQ(declaredDataObject(nullptr), "");
}

TEST(DataObjectName, TheQuotedNameAfterTheAssignment) {
  const std::pair<std::string, std::string> cases[] = {
      {"dw_1.DataObject = \"d_a\"", "d_a"},   {"dw_1.dataobject='d_b' // note", "d_b"},
      {"string dataobject = \"d_c\"", "d_c"}, {"// dw_1.dataobject = \"d_d\"", ""},
      {"dw_1.DataObject = ls_name", ""},      {"dw_1.DataObject = \"open", ""},
  };
  for (const auto& [line, name] : cases) EXPECT_EQ(dataObjectNameOf(line), name) << line;
}

}  // namespace
}  // namespace tavimor::testing
