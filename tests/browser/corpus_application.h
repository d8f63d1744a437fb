#pragma once
// The real application of the shared corpus ("openpay", PowerBuilder 6, code page 1253)
// loaded into a controller as the browser loads it, through our ORCA library.

#include <filesystem>
#include <string>

#include "load_fixture.h"
#include "support/orca_corpus.h"

namespace tavimor::testing {

// Loads openpay with the controller's settings; returns why it cannot ("" when it was
// loaded): the corpus or the ORCA library is missing.
inline std::string loadCorpusApplication(TController& controller) {
  namespace fs = std::filesystem;
  const fs::path corpus = fs::path(TAVIMOR_CORPUS_DIR) / "openpay";
  const fs::path dll = fs::path(TAVIMOR_BIN_DIR) / kDefaultOrcaName;
  if (!fs::is_directory(corpus)) return "corpus not found at " + corpus.string();
  if (!fs::is_regular_file(dll)) return "ORCA library not built at " + dll.string();
  controller.settings.OrcaName = kDefaultOrcaName;
  controller.settings.CodePage = 1253;
  controller.state.LibraryAccessReady = true;
  controller.state.CurrentAppName = "openpay";
  // The application library, then the library list, which starts with it again.
  controller.Libraries = {(corpus / "openpay.pbl").string()};
  for (const std::string& name : openpayLibraries()) controller.Libraries.push_back((corpus / name).string());
  if (!bindLibraryAccess(controller)) return "the ORCA library cannot be bound";
  LoadApplication(controller);
  return "";
}

}  // namespace tavimor::testing
