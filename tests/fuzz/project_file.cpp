// Fuzz target: the input is a PowerBuilder 2025 project or solution file, read as both. Every
// input either reads or gives an error with the place of its first fault; nothing it holds is
// fetched or expanded.

#include "pbaccess/project_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavimor;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TargetFile project;
  std::string fault;
  const TargetFileError projectError = readProjectXml(bytes, project, fault);
  if (projectError == TargetFileError::None && (project.AppName.empty() || project.LibList.empty()))
    fuzzing::fail("a project read without its application or libraries");
  if (projectError == TargetFileError::NotXml && fault.rfind("line ", 0) != 0)
    fuzzing::fail("a fault without its place");
  WorkspaceFile solution;
  fault.clear();
  const TargetFileError solutionError = readSolutionXml(bytes, solution, fault);
  if (solutionError == TargetFileError::None && solution.Targets.empty())
    fuzzing::fail("a solution read without its projects");
  if ((projectError == TargetFileError::NotXml) != (solutionError == TargetFileError::NotXml))
    fuzzing::fail("the same bytes were XML for one reader only");
  return 0;
}
