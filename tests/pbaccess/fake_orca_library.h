#pragma once
// The test's handle on a scripted ORCA double (doubles/fake_orca.cpp). It loads the same
// file the library access loads, so both share the double's state.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "orca/orca_api.h"
#include "platform/library_loader.h"

namespace tavimor::testing {

class FakeOrcaLibrary {
 public:
  explicit FakeOrcaLibrary(const std::string& dllName = "FAKEORCA.DLL") {
    std::string error;
    library_ = LoadedLibrary::open(dllName, &error);
    if (!library_) ADD_FAILURE() << "cannot load " << dllName << ": " << error;
    reset();
  }

  void reset() { call<void (*)()>("FAKEORCA_Reset"); }
  void addLibrary(const std::string& path, int32_t directoryResult = PBORCA_OK) {
    call<void (*)(const char*, int32_t)>("FAKEORCA_AddLibrary", path.c_str(), directoryResult);
  }
  void addEntry(const std::string& library, const std::string& name, int32_t type, const std::string& text = "",
                const std::string& comment = "", int32_t createTime = 0, int32_t objectSize = 0) {
    call<void (*)(const char*, const char*, int32_t, const char*, int32_t, int32_t, const char*)>(
        "FAKEORCA_AddEntry", library.c_str(), name.c_str(), type, comment.c_str(), createTime, objectSize,
        text.c_str());
  }
  void setInformationResult(const std::string& name, int32_t result) {
    call<void (*)(const char*, int32_t)>("FAKEORCA_SetInformationResult", name.c_str(), result);
  }
  void setExportResult(const std::string& name, int32_t result) {
    call<void (*)(const char*, int32_t)>("FAKEORCA_SetExportResult", name.c_str(), result);
  }
  int calls(const std::string& function) { return call<int (*)(const char*)>("FAKEORCA_Calls", function.c_str()); }
  int openSessions() { return call<int (*)()>("FAKEORCA_OpenSessions"); }
  int32_t codePage() { return call<int32_t (*)()>("FAKEORCA_CodePage"); }
  // Library paths of every directory, information and export call, in order.
  std::vector<std::string> paths() {
    std::vector<std::string> out;
    int n = call<int (*)()>("FAKEORCA_PathCount");
    for (int i = 0; i < n; ++i) out.push_back(call<const char* (*)(int)>("FAKEORCA_Path", i));
    return out;
  }

 private:
  template <typename Fn, typename... Args>
  std::invoke_result_t<Fn, Args...> call(const char* name, Args... args) {
    Fn fn = library_ ? reinterpret_cast<Fn>(library_->symbol(name)) : nullptr;
    if (!fn) {
      ADD_FAILURE() << "double lacks " << name;
      return std::invoke_result_t<Fn, Args...>();
    }
    return fn(args...);
  }
  std::unique_ptr<LoadedLibrary> library_;
};

}  // namespace tavimor::testing
