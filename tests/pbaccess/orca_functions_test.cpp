// Binding the functions of an ORCA library by name, over the ORCA doubles.

#include "pbaccess/orca_functions.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fake_orca_library.h"
#include "platform/library_loader.h"

namespace tavimor {
namespace {

using testing::FakeOrcaLibrary;

std::unique_ptr<LoadedLibrary> openDouble(const std::string& name) {
  std::string error;
  auto library = LoadedLibrary::open(name, &error);
  EXPECT_NE(library, nullptr) << error;
  return library;
}

TEST(OrcaFunctions, WhatIsBoundAndWhichMissingFunctionIsNamed) {
  const std::vector<const char*> presentOnly = {kOrcaSessionOpen, kOrcaSessionClose};
  const std::vector<const char*> exportSecond = {kOrcaSessionOpen, kOrcaLibraryEntryExport};
  struct Case {
    const char* library;
    std::span<const char* const> order;
    const char* missing;  // null: none is reported
    bool exportBound, codePageBound;
  };
  for (const Case& c : {
           Case{"FAKEORCA.DLL", kOrcaRequiredFunctions, nullptr, true, true},
           Case{"MISSINGEXPORT.DLL", kOrcaRequiredFunctions, kOrcaLibraryEntryExport, false, true},
           // The optional code-page function is never reported.
           Case{"NOCODEPAGE.DLL", kOrcaRequiredFunctions, nullptr, true, false},
           // Only the names of the given order are looked for, in that order.
           Case{"MISSINGEXPORT.DLL", exportSecond, kOrcaLibraryEntryExport, false, true},
           Case{"MISSINGEXPORT.DLL", presentOnly, nullptr, false, true},
       }) {
    SCOPED_TRACE(c.library);
    auto library = openDouble(c.library);
    ASSERT_NE(library, nullptr);
    OrcaFunctions functions;
    const char* missing = bindOrcaFunctions(*library, functions, c.order);
    EXPECT_EQ(missing ? std::string(missing) : "", c.missing ? std::string(c.missing) : "");
    // What the library has is bound, whatever was reported.
    EXPECT_NE(functions.sessionOpen, nullptr);
    EXPECT_NE(functions.sessionClose, nullptr);
    EXPECT_NE(functions.libraryDirectory, nullptr);
    EXPECT_NE(functions.entryInformation, nullptr);
    EXPECT_EQ(functions.entryExport != nullptr, c.exportBound);
    EXPECT_EQ(functions.setCodePage != nullptr, c.codePageBound);
  }
}

// Each bound pointer reaches the library's function of its own name.
TEST(OrcaFunctions, EachBoundFunctionCallsItsNamesake) {
  FakeOrcaLibrary fake;
  fake.addLibrary("/lib.pbl");
  fake.addEntry("/lib.pbl", "w_main", PBORCA_WINDOW, "text");
  auto library = openDouble("FAKEORCA.DLL");
  ASSERT_NE(library, nullptr);
  OrcaFunctions f;
  ASSERT_EQ(bindOrcaFunctions(*library, f), nullptr);

  HPBORCA session = f.sessionOpen();
  EXPECT_EQ(fake.calls("PBORCA_SessionOpen"), 1);
  EXPECT_EQ(fake.openSessions(), 1);
  f.setCodePage(session, 1253);
  EXPECT_EQ(fake.codePage(), 1253);
  std::vector<std::string> names;
  char comment[PBORCA_MAXCOMMENT + 1];
  PBORCA_LISTPROC collect = [](PBORCA_DIRENTRY* entry, void* data) {
    static_cast<std::vector<std::string>*>(data)->push_back(entry->lpszEntryName);
  };
  EXPECT_EQ(f.libraryDirectory(session, "/lib.pbl", comment, sizeof comment, collect, &names), PBORCA_OK);
  EXPECT_EQ(names, std::vector<std::string>{"w_main"});
  PBORCA_ENTRYINFO info{};
  EXPECT_EQ(f.entryInformation(session, "/lib.pbl", "w_main", PBORCA_WINDOW, &info), PBORCA_OK);
  EXPECT_EQ(info.lSourceSize, 4);
  char text[5];
  EXPECT_EQ(f.entryExport(session, "/lib.pbl", "w_main", PBORCA_WINDOW, text, sizeof text), PBORCA_OK);
  EXPECT_STREQ(text, "text");
  f.sessionClose(session);
  EXPECT_EQ(fake.openSessions(), 0);
  for (const char* name : {"PBORCA_SessionClose", "PBORCA_LibraryDirectory", "PBORCA_LibraryEntryInformation",
                           "PBORCA_LibraryEntryExport", "TAVIMOR_SetCodePage"})
    EXPECT_EQ(fake.calls(name), 1) << name;
}

}  // namespace
}  // namespace tavimor
