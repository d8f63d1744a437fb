// Registry files imported into the registry store: what they say arrives in system.reg, and
// every other byte of the file stays as it was.

#include "platform/reg_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/registry_store.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using testing::ScratchDir;

const std::string kSystemReg =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\Machine\n"
    "\n"
    "#arch=win32\n"
    "\n"
    "[Software\\\\Classes\\\\Tavimor6] 1700000000\n"
    "#time=1d9e0a1b2c3d4e5\n"
    "@=\"old\"\n"
    "\"Flags\"=dword:00000001\n"
    "\"Blob\"=hex:01,02,03,\\\n"
    "  04,05\n"
    "\n"
    "[Software\\\\Other] 1700000001\n"
    "\"Keep\"=\"me\"\n";

TEST(RegFile, ImportWritesItsValuesAndLeavesTheRestOfSystemRegAlone) {
  ScratchDir dir;
  dir.write("system.reg", kSystemReg);
  RegistryStore store(WinePrefix(dir.path()), dir.file("tmp"));
  std::optional<std::vector<RegistryImportKey>> keys = parseRegFile(
      "REGEDIT4\r\n\r\n; a comment\r\n"
      "[HKEY_CLASSES_ROOT\\Tavimor6]\r\n@=\"Tavimor6\"\r\n\r\n"
      "[HKEY_CLASSES_ROOT\\CLSID\\{1}\\LocalServer32]\r\n@=\"\\\"/opt/my dir/server\\\" /Automation\"\r\n"
      "\"Count\"=dword:0000002A\r\n\"Bytes\"=hex:0A,0b,\\\r\n  0c\r\n\r\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Empty]\r\n");
  ASSERT_TRUE(keys);
  ASSERT_TRUE(store.importKeys(*keys));

  EXPECT_EQ(store.readString(RegistryRoot::ClassesRoot, "Tavimor6", ""), "Tavimor6");
  EXPECT_EQ(store.readString(RegistryRoot::ClassesRoot, "CLSID\\{1}\\LocalServer32", ""),
            "\"/opt/my dir/server\" /Automation");
  EXPECT_TRUE(store.openKey(RegistryRoot::LocalMachine, "Software\\Empty"));
  const std::string text = ScratchDir::read(store.filePath());
  EXPECT_NE(text.find("\"Count\"=dword:0000002a\n\"Bytes\"=hex:0a,0b,0c\n"), std::string::npos) << text;
  // The old value is replaced in place; everything else is byte for byte what it was.
  std::string expectedStart = kSystemReg;
  expectedStart.replace(expectedStart.find("@=\"old\""), 7, "@=\"Tavimor6\"");
  EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
}

TEST(RegFile, FilesThatCannotBeImportedAreRefusedWhole) {
  const char* const refused[] = {
      "",
      "not a registry file\n[HKEY_CLASSES_ROOT\\A]\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\A]\n@=\"x\"\n",
      "REGEDIT4\n[-HKEY_CLASSES_ROOT\\A]\n",
      "REGEDIT4\n@=\"outside any key\"\n",
      "REGEDIT4\n[HKEY_CLASSES_ROOT\\A]\n\"unterminated=\"x\"\n",
      "REGEDIT4\n[HKEY_CLASSES_ROOT\\A]\n\"n\"=dword:123456789\n",
      "REGEDIT4\n[HKEY_CLASSES_ROOT\\A]\n\"n\"=hex:zz\n",
      "REGEDIT4\n[HKEY_CLASSES_ROOT\\A]\n\"n\"=-\n",
  };
  for (const char* text : refused) {
    std::string error;
    EXPECT_FALSE(parseRegFile(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(RegFile, AnImportIsRefusedWhileTheFileCannotBeWrittenAndChangesNothing) {
  ScratchDir dir;
  const std::string path = dir.write("system.reg", kSystemReg);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  RegistryStore store(WinePrefix(dir.path()), dir.file("tmp"));
  EXPECT_FALSE(store.importKeys(*parseRegFile("REGEDIT4\n[HKEY_CLASSES_ROOT\\A]\n@=\"x\"\n")));
  EXPECT_EQ(ScratchDir::read(path), kSystemReg);
}

}  // namespace
}  // namespace tavimor
