// Lays out the Classes report of a generated class tree with the PDF writer's font metrics
// and writes it as PDF on the offscreen platform, printing how long each step takes.
//
//   bench_print_classes [CLASS_COUNT] [PDF_FILE]

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_host.h"
#include "browser/controller.h"
#include "printing/pane_reports.h"
#include "printing/qt/qt_font_metrics.h"
#include "printing/qt/report_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Roots of the built-in kinds, each with chains of classes four levels deep.
tavimor::ClassIndex generatedTree(int count) {
  static const std::pair<const char*, tavimor::ObjectKind> kRoots[] = {
      {"window", tavimor::kKindWindow}, {"menu", tavimor::kKindMenu}, {"userobject", tavimor::kKindUserobject}};
  tavimor::ClassIndex index;
  for (int i = 0; i < count; ++i) {
    const auto& root = kRoots[i % 3];
    tavimor::ClassTreeNode node;
    node.Depth = i % 5;
    node.Text = node.Depth == 0 ? root.first : "w_customer_order_" + std::to_string(i);
    node.ImageIndex = root.second;
    index.push_back(node);
  }
  return index;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 20000;
  const QString file = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp/bench_print_classes.pdf");

  tavimor::bench::BenchHost host;
  tavimor::TController controller(host);
  controller.state.CurrentAppTitle = "generated.pbl(generated)";
  const tavimor::ClassIndex classes = generatedTree(count);

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setFullPage(true);
  const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Inch);
  tavimor::printing::QtFontMetrics metrics(printer);
  const tavimor::printing::ReportLayout layout{metrics, 46000.5, paper.width(), paper.height()};

  Clock::time_point start = Clock::now();
  const tavimor::printing::ReportStream stream = tavimor::printing::classesReport(controller, classes, layout);
  std::printf("layout of %d classes: %.1f ms, %zu pages\n", count, millisecondsSince(start), stream.pages.size());

  start = Clock::now();
  const std::string error = tavimor::printing::printReport(stream, printer);
  std::printf("PDF: %.1f ms%s%s\n", millisecondsSince(start), error.empty() ? "" : ", failed: ", error.c_str());
  return error.empty() ? 0 : 1;
}
