#include "shell/Demarrage.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>
#include <system_error>

#include "common/Commune.h"
#include "shell/CheckPrevious.h"
#include "shell/Umenu.h"

namespace zorb::demarrage {

namespace {

constexpr int MaximumInstances = 1;

void ErreurSysteme(const std::system_error& erreur) {
  const QString texte = QStringLiteral("Erreur système.  Code : %1.\n%2")
                            .arg(erreur.code().value())
                            .arg(QString::fromLocal8Bit(erreur.code().message().c_str()));
  QMessageBox boite(QMessageBox::Critical, QStringLiteral("Erreur"), texte);
  boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  boite.exec();
}

// The program's icon, drawn from its picture at the usual sizes: an icon
// read from the picture file would load the toolkit's picture plug-in,
// which costs more than the whole main window.
QIcon IconeProgramme() {
  QSvgRenderer dessin(QStringLiteral(":/images/zorb.svg"));
  QIcon icone;
  if (!dessin.isValid()) return icone;
  for (const int cote : {16, 24, 32, 48, 64}) {
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    dessin.render(&peintre);
    peintre.end();
    icone.addPixmap(image);
  }
  return icone;
}

// Brings the main window forward at another start's request.
void Reactive(QWidget* fenetre) {
  fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
  fenetre->show();
  fenetre->raise();
  fenetre->activateWindow();
}

}  // namespace

int Lance(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zorb"));
  QApplication::setWindowIcon(IconeProgramme());

  // 1. The run's shared state.
  commune::ReinitialiseEtat();

  // 2. One copy per program file.
  instance::GardeInstance garde(
      instance::DossierBlocs(), instance::NomBloc(QCoreApplication::applicationFilePath()),
      [](std::uint32_t wnd, const QString& socket) { instance::ActiveCopie(wnd, socket); });
  try {
    if (garde.CheckPreviousInstance(0, MaximumInstances)) return 0;
  } catch (const std::system_error& erreur) {
    ErreurSysteme(erreur);
    return 1;
  }

  // 3. The main menu, maximised from its first frame; it creates the other
  // windows when they are first needed.
  auto menu = std::make_unique<TMenuForm>();
  // Closing the main menu ends the program, whatever else is still shown.
  QObject::connect(menu.get(), &TMenuForm::Fermee, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  menu->setWindowState(Qt::WindowMaximized);
  menu->show();
  garde.PublieFenetre(static_cast<std::uint32_t>(menu->winId()));
  instance::ServeurActivation serveur(garde.CheminSocket(),
                                      [fenetre = menu.get()] { Reactive(fenetre); });

  // 4. Until the main menu closes.
  const int statut = QApplication::exec();

  // 5. The end: the windows, then the single-instance block.
  menu.reset();
  garde.FinProcessus();
  return statut;
}

}  // namespace zorb::demarrage
