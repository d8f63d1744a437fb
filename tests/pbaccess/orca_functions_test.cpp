// Binding the functions of an ORCA library by name, over the ORCA doubles.

#include "pbaccess/orca_functions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/library_loader.h"

namespace tavimor {
namespace {

std::unique_ptr<LoadedLibrary> openDouble(const std::string& name) {
  std::string error;
  auto library = LoadedLibrary::open(name, &error);
  EXPECT_NE(library, nullptr) << error;
  return library;
}

TEST(OrcaFunctions, CompleteLibraryBindsAllSix) {
  auto library = openDouble("FAKEORCA.DLL");
  ASSERT_NE(library, nullptr);
  OrcaFunctions functions;
  EXPECT_EQ(bindOrcaFunctions(*library, functions), nullptr);
  EXPECT_NE(functions.sessionOpen, nullptr);
  EXPECT_NE(functions.sessionClose, nullptr);
  EXPECT_NE(functions.libraryDirectory, nullptr);
  EXPECT_NE(functions.entryInformation, nullptr);
  EXPECT_NE(functions.entryExport, nullptr);
  EXPECT_NE(functions.setCodePage, nullptr);
}

TEST(OrcaFunctions, MissingRequiredFunctionIsNamedAndTheOthersAreStillBound) {
  auto library = openDouble("MISSINGEXPORT.DLL");
  ASSERT_NE(library, nullptr);
  OrcaFunctions functions;
  const char* missing = bindOrcaFunctions(*library, functions);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(std::string(missing), kOrcaLibraryEntryExport);
  EXPECT_EQ(functions.entryExport, nullptr);
  EXPECT_NE(functions.sessionOpen, nullptr);
  EXPECT_NE(functions.entryInformation, nullptr);
}

TEST(OrcaFunctions, MissingCodePageFunctionIsNotReported) {
  auto library = openDouble("NOCODEPAGE.DLL");
  ASSERT_NE(library, nullptr);
  OrcaFunctions functions;
  EXPECT_EQ(bindOrcaFunctions(*library, functions), nullptr);
  EXPECT_EQ(functions.setCodePage, nullptr);
  EXPECT_NE(functions.entryExport, nullptr);
}

TEST(OrcaFunctions, TheFirstMissingFunctionIsLookedForInTheGivenOrder) {
  auto library = openDouble("MISSINGEXPORT.DLL");
  ASSERT_NE(library, nullptr);
  OrcaFunctions functions;
  const char* order[] = {kOrcaSessionOpen, kOrcaLibraryEntryExport};
  const char* missing = bindOrcaFunctions(*library, functions, order);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(std::string(missing), kOrcaLibraryEntryExport);
  const char* presentOnly[] = {kOrcaSessionOpen, kOrcaSessionClose};
  EXPECT_EQ(bindOrcaFunctions(*library, functions, presentOnly), nullptr);
}

}  // namespace
}  // namespace tavimor
