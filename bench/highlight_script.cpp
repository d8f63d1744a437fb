// Colours a PowerScript script of about 300 KB in the Script pane's memo and prints the
// time it takes: the text shown in a new memo without colours, with the colours of its first
// lines, and with every line coloured.
//
//   bench_highlight_script

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "panes/powerscript_highlighter.h"
#include "panes/secure_memo.h"

namespace {

// About 1 KB of the usual mix: comments, keywords, strings, numbers, ancestor calls.
QString scriptBlock(int n) {
  return QStringLiteral(
             "// Refreshes row %1 of the list\n"
             "call super::ue_refresh\n"
             "integer li_row, li_count = 0\n"
             "string ls_name-1 = \"row ~\"%1~\" of the list\"\n"
             "/* the rows are read\n   one after another */\n"
             "for li_row = 1 to dw_list.RowCount()\n"
             "\tif dw_list.GetItemString(li_row, 'name') = ls_name-1 then\n"
             "\t\tli_count = li_count + 1.5e2 // counted\n"
             "\telseif IsNull(ls_name-1) then\n"
             "\t\tw_base`cb_ok::event clicked()\n"
             "\tend if\n"
             "next\n"
             "choose case li_count\n"
             "\tcase 0\n\t\treturn -1\n"
             "\tcase else\n\t\tthis.Title = String(li_count) + \" rows\"\n"
             "end choose\n"
             "return li_count\n\n")
      .arg(n);
}

}  // namespace

// The median of the runs' times, in milliseconds.
double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

struct Times {
  double shown = 0;     // the text in the memo, with the colours of its first lines
  double coloured = 0;  // every line coloured, the slices from the event loop included
};

double elapsed(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// The time to show the text in a new memo, coloured or not.
Times showTime(const QString& text, bool coloured) {
  tavimor::TSecureMemo memo;
  auto* highlighter = coloured ? new tavimor::PowerScriptHighlighter(memo.document()) : nullptr;
  QElapsedTimer timer;
  timer.start();
  memo.setPlainText(text);
  Times times;
  times.shown = elapsed(timer);
  while (highlighter && highlighter->colouring()) QCoreApplication::processEvents();
  times.coloured = elapsed(timer);
  return times;
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QString text;
  for (int n = 0; text.size() < 300 * 1024; ++n) text += scriptBlock(n);

  constexpr int kRuns = 7;
  std::vector<double> plain, shown, coloured;
  showTime(text, true);  // a first run warms the caches and the font machinery
  for (int run = 0; run < kRuns; ++run) {
    plain.push_back(showTime(text, false).shown);
    const Times times = showTime(text, true);
    shown.push_back(times.shown);
    coloured.push_back(times.coloured);
  }
  std::printf("script of %lld KB, %lld lines, median of %d runs:\n", static_cast<long long>(text.size() / 1024),
              static_cast<long long>(text.count(QLatin1Char('\n'))), kRuns);
  std::printf("  shown without colours %.1f ms\n", median(plain));
  std::printf("  shown with the first %d lines coloured %.1f ms (%.1f ms more)\n",
              tavimor::PowerScriptHighlighter::kLinesPerSlice, median(shown), median(shown) - median(plain));
  std::printf("  every line coloured, in slices from the event loop, %.1f ms (%.1f ms more)\n", median(coloured),
              median(coloured) - median(plain));
  return 0;
}
