#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QString::fromUtf8("Tavimor - PowerBuilder \xC2\xAE Supplemental Browser"));
  window.resize(640, 480);
  window.show();
  return app.exec();
}
