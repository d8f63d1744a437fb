// A target's application record: library paths relative to the target, absolute, or on a
// drive of the Wine prefix; a .pbd that is absent; and PowerBuilder 2022's ws_objects source
// folders standing for libraries that a source-controlled checkout does not hold.

#include "pbaccess/target_application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace tavimor {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

// A workspace folder ws/ with the target ws/client/pay.pbt, and a prefix whose C:\LIBS\X.PBL exists.
class TargetApplicationTest : public ::testing::Test {
 protected:
  TargetApplicationTest() {
    fs::create_directories(dir.file("prefix/dosdevices"));
    fs::create_directories(dir.file("prefix/drive_c/LIBS"));
    fs::create_directory_symlink("../drive_c", dir.file("prefix/dosdevices/c:"));
    for (const char* file : {"prefix/drive_c/LIBS/X.PBL", "ws/client/Pay.PBL", "ws/client/Shared/Base.pbl",
                             "ws/common/Util.pbl", "ws/client/present.pbd", "elsewhere/abs.pbl"})
      touch(file);
    target.AppName = "pay";
    target.AppLib = "pay.pbl";
  }

  void touch(const std::string& relative) {
    fs::create_directories(fs::path(dir.file(relative)).parent_path());
    dir.write(relative, "x");
  }
  std::string targetPath() const { return dir.file("ws/client/pay.pbt"); }
  ApplicationRecord record(const std::string& workspaceDirectory = {}) const {
    return targetApplication(target, targetPath(), workspaceDirectory, prefix);
  }

  ScratchDir dir;
  WinePrefix prefix{dir.file("prefix")};
  TargetFile target;
};

TEST_F(TargetApplicationTest, PathsResolveFromTheTargetsFolderTheirDriveOrAsTheyStand) {
  target.LibList = {
      "pay.pbl",    "SHARED\\base.pbl", "..\\common\\util.pbl", "c:\\libs\\x.pbl", dir.file("elsewhere/abs.pbl"),
      "present.pbd"};
  const ApplicationRecord r = record();
  EXPECT_EQ(r.Name, "pay");
  EXPECT_EQ(r.Library, dir.file("ws/client/Pay.PBL"));
  EXPECT_EQ(r.Libraries,
            (std::vector<std::string>{dir.file("ws/client/Pay.PBL"), dir.file("ws/client/Pay.PBL"),
                                      dir.file("ws/client/Shared/Base.pbl"), dir.file("ws/common/Util.pbl"),
                                      dir.file("prefix/dosdevices/c:/LIBS/X.PBL"), dir.file("elsewhere/abs.pbl"),
                                      dir.file("ws/client/present.pbd")}));
}

TEST_F(TargetApplicationTest, AnAbsentPbdIsLeftOutAndAnyOtherAbsentLibraryStays) {
  target.LibList = {"pay.pbl", "compiled.PBD", "gone.pbl"};
  EXPECT_EQ(record().Libraries, (std::vector<std::string>{dir.file("ws/client/Pay.PBL"), dir.file("ws/client/Pay.PBL"),
                                                          dir.file("ws/client/gone.pbl")}));
}

TEST_F(TargetApplicationTest, AMissingLibraryIsItsSourceFolderInWsObjects) {
  // The checkout of PowerBuilder 2022 with source control: no orders.pbl, but its sources.
  fs::create_directories(dir.file("ws/ws_objects/Client/Orders.pbl.src"));
  target.LibList = {"pay.pbl", "orders.pbl"};
  const std::string folder = dir.file("ws/ws_objects/Client/Orders.pbl.src");
  // Chosen in the workspace: ws_objects beside the workspace.
  EXPECT_EQ(record(dir.file("ws")).Libraries.back(), folder);
  // On its own, the target finds ws_objects in a folder above it.
  EXPECT_EQ(record().Libraries.back(), folder);
  // A workspace elsewhere has no such folder: the library stays missing.
  fs::create_directories(dir.file("other/ws_objects"));
  EXPECT_EQ(record(dir.file("other")).Libraries.back(), dir.file("ws/client/orders.pbl"));
}

TEST_F(TargetApplicationTest, TheNearestWsObjectsWinsForATargetOnItsOwn) {
  fs::create_directories(dir.file("ws/ws_objects/client/orders.pbl.src"));
  fs::create_directories(dir.file("ws/client/ws_objects/orders.pbl.src"));
  target.LibList = {"orders.pbl"};
  EXPECT_EQ(record().Libraries.back(), dir.file("ws/client/ws_objects/orders.pbl.src"));
  // Also the application library itself.
  target.AppLib = "orders.pbl";
  EXPECT_EQ(record().Library, dir.file("ws/client/ws_objects/orders.pbl.src"));
}

TEST_F(TargetApplicationTest, WrittenPathsOfAWorkspaceResolveLikeThoseOfATarget) {
  EXPECT_EQ(targetPathFrom(dir.file("ws"), "client\\PAY.pbt", prefix), dir.file("ws/client/PAY.pbt"));  // as given
  touch("ws/client/pay.pbt");
  EXPECT_EQ(targetPathFrom(dir.file("ws"), "CLIENT\\PAY.PBT", prefix), dir.file("ws/client/pay.pbt"));
  EXPECT_EQ(targetPathFrom(dir.file("ws"), "C:\\libs\\x.pbl", prefix), dir.file("prefix/dosdevices/c:/LIBS/X.PBL"));
}

}  // namespace
}  // namespace tavimor
