#include "shell/Demarrage.h"

#include <csignal>
#include <cstdio>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <system_error>

#include "common/Commune.h"
#include "doc/Udoc.h"
#include "exercises/UTabMasse.h"
#include "exercises/UTabPoids.h"
#include "exercises/U_g.h"
#include "exercises/U_masse.h"
#include "exercises/U_poids.h"
#include "scores/Uscore.h"
#include "shell/CheckPrevious.h"
#include "shell/DossierClasse.h"
#include "shell/Fenetres.h"
#include "shell/Uabout.h"
#include "shell/Umenu.h"

// Xlib defines macros (Bool, None, Status...) that clash with Qt: it comes last.
#include <X11/Xlib.h>

namespace zorb::demarrage {

namespace {

constexpr int MaximumInstances = 1;

// Whether the toolkit will find a screen: without one it would abort with
// its own English message.
bool AffichageDisponible() {
  const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (plateforme.startsWith("wayland")) return wayland;
  if (!plateforme.isEmpty() && !plateforme.startsWith("xcb")) return true;
  if (plateforme.isEmpty() && wayland) return true;
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  Display* affichage = XOpenDisplay(nullptr);
  if (!affichage) return false;
  XCloseDisplay(affichage);
  return true;
}

void ErreurSysteme(const std::system_error& erreur) {
  const QString texte = QStringLiteral("Erreur système.  Code : %1.\n%2")
                            .arg(erreur.code().value())
                            .arg(QString::fromLocal8Bit(erreur.code().message().c_str()));
  QMessageBox boite(QMessageBox::Critical, QStringLiteral("Erreur"), texte);
  boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  boite.exec();
}

// Brings the main window forward at another start's request.
void Reactive(QWidget* fenetre) {
  fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
  fenetre->show();
  fenetre->raise();
  fenetre->activateWindow();
}

}  // namespace

void CreeFenetres() {
  Fenetres& f = fenetres();
  // The order of creation is the order of this list.
  f.MenuForm = new TMenuForm();
  f.ScorForm = new TScorForm();
  f.M_Form = new TM_Form();
  f.P_Form = new TP_Form();
  f.g_Form = new Tg_Form();
  f.AboutForm = new TAboutForm();
  f.DocForm = new doc::TDocForm();
  f.TabMasseForm = new TTabMasseForm();
  f.TabPoidsForm = new TTabPoidsForm();
}

void DetruitFenetres() {
  Fenetres& f = fenetres();
  // Reverse order; the main window last.
  QWidget* liste[] = {f.TabPoidsForm, f.TabMasseForm, f.DocForm, f.AboutForm,
                      f.g_Form,       f.P_Form,       f.M_Form,  f.ScorForm};
  f = Fenetres{.MenuForm = f.MenuForm};
  for (QWidget* fenetre : liste) delete fenetre;
  delete f.MenuForm;
  f.MenuForm = nullptr;
}

int Lance(int argc, char* argv[]) {
  if (!AffichageDisponible()) {
    std::fputs(
        "Zorb : aucun écran n'est disponible. Le logiciel s'ouvre dans une session graphique "
        "(la variable DISPLAY ne désigne aucun écran joignable).\n",
        stderr);
    return 1;
  }
  // A file size limit (quota) makes a write fail instead of ending the
  // program: the writers then keep the old file and save elsewhere.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zorb"));
  const QString icone = QStringLiteral(":/images/zorb.svg");
  if (QFile::exists(icone)) QApplication::setWindowIcon(QIcon(icone));

  QCommandLineParser options;
  options.addHelpOption();
  classe::DeclareOption(options);
  options.process(application);
  classe::RetientOption(options);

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

  // 3. The windows; only the main menu is shown.
  CreeFenetres();
  auto* menu = static_cast<TMenuForm*>(fenetres().MenuForm);
  // Closing the main menu ends the program, whatever else is still shown.
  QObject::connect(menu, &TMenuForm::Fermee, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  menu->show();
  garde.PublieFenetre(static_cast<std::uint32_t>(menu->winId()));
  instance::ServeurActivation serveur(garde.CheminSocket(), [menu] { Reactive(menu); });

  // 4. Until the main menu closes.
  const int statut = QApplication::exec();

  // 5. The end: windows, then the single-instance block.
  DetruitFenetres();
  garde.FinProcessus();
  return statut;
}

}  // namespace zorb::demarrage
