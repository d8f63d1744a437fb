// Fills the Variables and the Functions pane for the deepest class of a generated model: six
// generations of classes, each declaring 400 instance variables and 300 functions (half of
// them redeclaring the functions of the generation above), under globals with 500 variables
// and 500 functions. Prints the median and the spread of the core's contents and of the
// panes' fills, on the offscreen platform unless QT_QPA_PLATFORM names another.
//
//   bench_panes_fill [ROUNDS]     (default 50)

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "browser/entry_lookup.h"
#include "browser/functions_contents.h"
#include "browser/variables_contents.h"
#include "panes/functions_pane.h"
#include "panes/variables_pane.h"
#include "shell/main_window.h"

namespace {

using namespace tavimor;
using Clock = std::chrono::steady_clock;

constexpr int kGenerations = 6;
constexpr int kVariablesPerGeneration = 400;
constexpr int kFunctionsPerGeneration = 300;
constexpr int kGlobals = 500;

std::string numbered(const char* prefix, int n) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%04d", prefix, n);
  return name;
}

void addVariable(TObjectManager& objects, TpLibObject& owner, const char* scope, const std::string& name) {
  auto variable = objects.NewVariable();
  variable->Name = name;
  variable->Parent = &owner;
  variable->Scope = scope;
  variable->Access = "(public)";
  variable->DataType = "string";
  owner.Variables.add(std::move(variable));
}

void addFunction(TObjectManager& objects, TpLibObject& owner, const std::string& name) {
  auto function = objects.NewFunction();
  function->Name = name;
  function->Parent = &owner;
  function->Arguments = "integer ai_value, string as_text";
  owner.Functions.add(std::move(function));
}

// The model: globals, then w_gen1 (from window) down to w_gen6; returns the deepest class.
TpLibObject* buildModel(TController& controller) {
  controller.ObjectManager = std::make_unique<TObjectManager>();
  TObjectManager& objects = *controller.ObjectManager;
  TpLibObject* globals = objects.newGlobalsObject();
  controller.GlobalsObject = globals;
  controller.Entries.push_back({"globals", nullptr, globals});
  for (int i = 0; i < kGlobals; ++i) {
    addVariable(objects, *globals, "global", numbered("gs_value", i));
    addFunction(objects, *globals, numbered("f_global", i));
  }
  TpLibObject* deepest = nullptr;
  std::string ancestor = "window";
  for (int g = 1; g <= kGenerations; ++g) {
    TpLibObject* object = objects.NewLibObject();
    object->Name = "w_gen" + std::to_string(g);
    object->AncestorName = ancestor;
    object->Parsed = true;
    const std::string prefix = "g" + std::to_string(g) + "_";
    for (int i = 0; i < kVariablesPerGeneration; ++i)
      addVariable(objects, *object, "instance", numbered((prefix + "is_value").c_str(), i));
    for (int i = 0; i < kFunctionsPerGeneration; ++i)
      addFunction(
          objects, *object,
          i < kFunctionsPerGeneration / 2 ? numbered("of_shared", i) : numbered((prefix + "of_own").c_str(), i));
    controller.Entries.push_back({object->Name, nullptr, object});
    ancestor = object->Name;
    deepest = object;
  }
  sortEntries(controller.Entries);
  return deepest;
}

struct Spread {
  double median, least, most;
};

template <class F>
Spread measure(int rounds, F&& fill) {
  std::vector<double> ms;
  for (int r = 0; r < rounds; ++r) {
    const auto start = Clock::now();
    fill();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.front(), ms.back()};
}

void print(const char* what, const Spread& s) {
  std::printf("%-32s median %6.2f ms   (%.2f to %.2f)\n", what, s.median, s.least, s.most);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char name[] = "bench_panes_fill";
  char* qtArgv[] = {name, nullptr};
  QApplication app(qtArgc, qtArgv);

  // A settings directory of its own, so that the panes' placements go nowhere else.
  std::string directory = (std::filesystem::temp_directory_path() / "tavimor-bench-XXXXXX").string();
  if (!mkdtemp(directory.data())) return 1;
  AppState start;
  start.ExeBaseName = "tavimor";
  start.SettingsDirectory = directory + "/";
  int status = 0;
  {
    TMainForm form(start);
    form.resize(1100, 760);
    form.show();
    TController& controller = form.controller();
    TpLibObject* deepest = buildModel(controller);

    size_t rows = 0, nodes = 0;
    print("core: variable rows", measure(rounds, [&] { rows = variableRows(controller, deepest).size(); }));
    print("core: function entries and nodes", measure(rounds, [&] {
            nodes = functionNodes(functionsContents(controller, deepest), controller.settings.ShowArguments).size();
          }));

    auto* variables = new TwVariables(form);
    auto* functions = new TwFunctions(form);
    variables->showPane();
    functions->showPane();
    QCoreApplication::processEvents();
    const Spread both = measure(rounds, [&] {
      functions->ShowFunctions(deepest);
      variables->ShowVariables(deepest);
    });
    print("panes: ShowFunctions, ShowVariables", both);
    std::printf("%zu variable rows, %zu function nodes, %d generations\n", rows, nodes, kGenerations);
    status = both.median < 10.0 ? 0 : 2;
    variables->closePane();
    functions->closePane();
    form.hide();
  }
  std::filesystem::remove_all(directory);
  return status;
}
