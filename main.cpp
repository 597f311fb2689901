// The program: a thin entry point; start-up lives in shell/.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget fenetre;
  fenetre.setWindowTitle(QStringLiteral("Zorb - Masse et Poids"));
  fenetre.resize(640, 480);
  fenetre.show();
  return app.exec();
}
