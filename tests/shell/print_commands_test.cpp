// Print and Print Preview from the main window: which pane they print, the report written
// to the session's printer, the preview window in between, and a printer that fails.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPrinterInfo>

#include "panes/variables_pane.h"
#include "platform/command_names.h"
#include "printing/qt/preview_form.h"
#include "shell/main_commands.h"
#include "support/qt/main_window_fixture.h"

namespace tavimor {
namespace {

using testing::MainWindowFixture;

constexpr const char* kMdi = "[StartUp]\r\nConfirmExit=0\r\n";
constexpr const char* kNoMdi = "[StartUp]\r\nConfirmExit=0\r\nMDI=0\r\n";

// The session's printer writes a PDF file there.
void printTo(TMainForm& w, const std::string& file) {
  w.printer().setOutputFormat(QPrinter::PdfFormat);
  w.printer().setOutputFileName(QString::fromStdString(file));
}

TwVariables* openVariablesPane(TMainForm& w) {
  auto* pane = new TwVariables(w);  // owned by the pane area or the main window
  pane->showPane();
  pane->FormActivate();
  return pane;
}

// The started main window with a Variables pane as its current pane.
struct VariablesPaneWindow : MainWindowFixture {
  explicit VariablesPaneWindow(const char* settings) : MainWindowFixture(settings) {
    start();
    pane = openVariablesPane(*window);
  }
  TwVariables* pane = nullptr;
};

void trigger(TMainForm& w, const char* name) {
  w.setCommandEnabled(name, true);
  w.commands().action(name)->trigger();
}

TEST(PrintCommands, EveryPrintCommandPrintsTheCurrentPaneInWindowsOfTheirOwn) {
  VariablesPaneWindow f(kNoMdi);
  TMainForm& w = *f.window;
  for (const char* name : {command::Print1, command::Print2, command::tbPrintBtn}) {
    const std::string file = f.dir.file(std::string(name) + ".pdf");
    printTo(w, file);
    trigger(w, name);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file))) << name;
  }
  EXPECT_TRUE(f.boxes.empty());
}

TEST(PrintCommands, WithMultiDocumentPanesOnlyTheActiveChildIsPrinted) {
  VariablesPaneWindow f(kMdi);
  TMainForm& w = *f.window;
  TwVariables* pane = f.pane;
  w.paneArea()->setActiveSubWindow(nullptr);
  const std::string none = f.dir.file("none.pdf");
  printTo(w, none);
  trigger(w, command::Print1);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(none))) << "no active child: nothing is printed";

  pane->showPane();
  w.paneArea()->setActiveSubWindow(w.paneArea()->subWindowList().value(0));
  const std::string active = f.dir.file("active.pdf");
  printTo(w, active);
  trigger(w, command::Print1);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(active)));
}

TEST(PrintCommands, PreviewShowsThePreviewWindowAndPrintsNothingByItself) {
  VariablesPaneWindow f(kNoMdi);
  TMainForm& w = *f.window;
  const std::string file = f.dir.file("preview.pdf");
  printTo(w, file);
  bool previewRequested = false;
  f.onDialog = [&](QDialog& dialog) {
    previewRequested = w.controller().state.PreviewRequested;
    EXPECT_NE(qobject_cast<printing::TPreviewForm*>(&dialog), nullptr);
    return 0;
  };
  for (const char* name : {command::PrintPreview1, command::PrintPreview2, command::tbPrintPreviewBtn})
    trigger(w, name);
  EXPECT_EQ(f.dialogs, (std::vector<std::string>(3, "PreviewForm")));
  EXPECT_TRUE(previewRequested);
  EXPECT_FALSE(w.controller().state.PreviewRequested);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
}

TEST(PrintCommands, APrinterThatFailsShowsWhyAndTheProgramGoesOn) {
  VariablesPaneWindow f(kNoMdi);
  TMainForm& w = *f.window;
  printTo(w, f.dir.file("no/such/folder/report.pdf"));
  trigger(w, command::Print1);
  ASSERT_EQ(f.boxes.size(), 1u);
  EXPECT_TRUE(f.boxes[0].text.starts_with("Printing failed: ")) << f.boxes[0].text;
  EXPECT_TRUE(f.boxes[0].text.ends_with(".")) << f.boxes[0].text;
  EXPECT_EQ(f.boxes[0].caption, "Print Failed");
  EXPECT_TRUE(w.isVisible());
}

TEST(PrintCommands, WithoutAPrinterThePrintSaysNoneIsInstalled) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed here";
  VariablesPaneWindow f(kNoMdi);
  TMainForm& w = *f.window;
  w.printer().setOutputFormat(QPrinter::NativeFormat);
  w.printer().setOutputFileName({});
  trigger(w, command::Print1);
  ASSERT_EQ(f.boxes.size(), 1u);
  EXPECT_EQ(f.boxes[0].text, "No printers are installed.");
  EXPECT_EQ(f.boxes[0].caption, "Print");
}

}  // namespace
}  // namespace tavimor
