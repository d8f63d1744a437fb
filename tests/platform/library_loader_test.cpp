#include "platform/library_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using testing::ScratchDir;

// The ORCA library the build copies into bin/ under its DLL names.
const std::string kOrcaCopy = std::string(TAVIMOR_BIN_DIR) + "/PBORC050.DLL";

TEST(LibraryLoader, TheExecutableDirectoryIsWhereTheBuildPutsPrograms) {
  EXPECT_EQ(std::filesystem::canonical(executableDirectory()), std::filesystem::canonical(TAVIMOR_BIN_DIR));
  EXPECT_EQ(executableDirectory().back(), '/');
}

TEST(LibraryLoader, FindsADllNameInTheSearchDirectoryWhateverItsLetterCase) {
  ScratchDir dir;
  std::filesystem::copy_file(kOrcaCopy, dir.file("pborc050.Dll"));
  struct Case {
    std::string name, directory, file;
  } cases[] = {
      {"PBORC050.DLL", dir.path(), dir.file("pborc050.Dll")},
      {"pborc050.dll", dir.path(), dir.file("pborc050.Dll")},
      {"pborc60.dll", "", executableDirectory() + "PBORC60.DLL"},  // the executable's directory
      {"pborc60", "", executableDirectory() + "PBORC60.DLL"},      // ".DLL" when no extension is given
      {"PBORC050", dir.path(), dir.file("pborc050.Dll")},
      {dir.file("pborc050.Dll"), "/nowhere", dir.file("pborc050.Dll")},  // a path is taken as it is
  };
  for (const auto& c : cases) {
    std::string error;
    std::unique_ptr<LoadedLibrary> library = LoadedLibrary::open(c.name, &error, c.directory);
    ASSERT_NE(library, nullptr) << c.name << ": " << error;
    EXPECT_EQ(library->path(), c.file) << c.name;
    EXPECT_NE(library->symbol("PBORCA_SessionOpen"), nullptr) << c.name;
    EXPECT_EQ(library->symbol("PBORCA_NoSuchFunction"), nullptr) << c.name;
  }
}

TEST(LibraryLoader, OnlyABareNameWithoutExtensionGetsDotDll) {
  EXPECT_EQ(withDefaultDllExtension("pborc60"), "pborc60.DLL");
  EXPECT_EQ(withDefaultDllExtension("PBORC60.DLL"), "PBORC60.DLL");
  EXPECT_EQ(withDefaultDllExtension("libtavimor_orca.so"), "libtavimor_orca.so");
  EXPECT_EQ(withDefaultDllExtension("/opt/pb/pborc60"), "/opt/pb/pborc60");
}

TEST(LibraryLoader, ALibraryThatCannotBeLoadedGivesNullAndAReason) {
  ScratchDir dir;
  dir.write("NOTALIB.DLL", "MZ this is no shared library");
  for (const std::string& name : {std::string("NOSUCHLIB.DLL"), std::string("notalib.dll")}) {
    std::string error;
    EXPECT_EQ(LoadedLibrary::open(name, &error, dir.path()), nullptr) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  EXPECT_EQ(LoadedLibrary::open("NOSUCHLIB.DLL", nullptr, dir.path()), nullptr);
}

}  // namespace
}  // namespace tavimor
