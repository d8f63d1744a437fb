// Opens the Find a Class dialog over 20000 class names on the offscreen platform and prints
// how long it takes to appear, to preselect, and to follow typed text, including a text
// greater than every name (which searches the whole list).
//
//   bench_find_class [NAME_COUNT]

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "panes/find_class_dialog.h"
#include "platform/text/names.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Names as applications carry them: a kind prefix, a word and a number, in the list's order.
std::vector<std::string> generatedNames(int count) {
  static const char* kPrefixes[] = {"w_", "u_", "d_", "m_", "n_", "f_", "s_"};
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i)
    names.push_back(std::string(kPrefixes[i % 7]) + "customer_order_" + std::to_string(i * 7919 % count));
  std::sort(names.begin(), names.end(), tavimor::NameLess());
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
  std::vector<std::string> names = generatedNames(count);
  const std::string current = names[names.size() * 3 / 4];

  Clock::time_point start = Clock::now();
  tavimor::TwFind dialog(std::move(names), current, {"Arial", 8, 0}, nullptr);
  dialog.show();
  QCoreApplication::processEvents();
  std::printf("open with %d names, preselected and drawn: %.1f ms\n", count, millisecondsSince(start));

  const char* typed[] = {"w", "w_", "w_c", "w_customer_order_1", "u_customer", "zzz"};
  for (const char* text : typed) {
    start = Clock::now();
    dialog.edit()->setText(QString::fromLatin1(text));
    QCoreApplication::processEvents();
    std::printf("type \"%s\": %.2f ms (row %d)\n", text, millisecondsSince(start), dialog.selectedRow());
  }
  return 0;
}
