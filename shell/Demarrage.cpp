// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Demarrage.h"

#include <csignal>
#include <cstdio>

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>
#include <cerrno>
#include <memory>
#include <system_error>

#include "common/Commune.h"
#include "controls/Habillage.h"
#include "programme/Programme.h"
#include "shell/CheckPrevious.h"
#include "shell/DossierClasse.h"
#include "shell/LigneCommande.h"
#include "shell/Traductions.h"
#include "shell/Umenu.h"

#include <xcb/xcb.h>

namespace zorb::demarrage {

namespace {

constexpr int MaximumInstances = 1;
// Milliseconds from showing the main window to giving it its icon.
constexpr int DelaiIcone = 300;

// Whether the toolkit will find a screen: without one it would abort with
// its own English message.
bool AffichageDisponible() {
  const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (plateforme.startsWith("wayland")) return wayland;
  if (!plateforme.isEmpty() && !plateforme.startsWith("xcb")) return true;
  if (plateforme.isEmpty() && wayland) return true;
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  // A bare connection: one exchange with the server, where a full client
  // library connection would also query its extensions.
  xcb_connection_t* affichage = xcb_connect(nullptr, nullptr);
  const bool joint = xcb_connection_has_error(affichage) == 0;
  xcb_disconnect(affichage);
  return joint;
}

void ErreurSysteme(const std::system_error& erreur) {
  const QString texte = QStringLiteral("Erreur système.  Code : %1.\n%2")
                            .arg(erreur.code().value())
                            .arg(TexteErreurSysteme(erreur.code().value()));
  zorb::BoiteErreur(nullptr, texte);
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

QString TexteErreurSysteme(int code) {
  // The failures that the start can meet: opening, sizing and mapping the
  // single-instance block in the run-time or temporary folder.
  switch (code) {
    case EISDIR:
      return QStringLiteral("C'est un dossier.");
    case EACCES:
    case EPERM:
      return QStringLiteral("Permission refusée.");
    case ENOENT:
      return QStringLiteral("Fichier ou dossier introuvable.");
    case ENOTDIR:
      return QStringLiteral("Un élément du chemin n'est pas un dossier.");
    case ELOOP:
      return QStringLiteral("Le fichier est un lien symbolique.");
    case EROFS:
      return QStringLiteral("Le disque est en lecture seule.");
    case ENOSPC:
      return QStringLiteral("Plus de place sur le disque.");
    case EDQUOT:
      return QStringLiteral("Quota de disque dépassé.");
    case ENAMETOOLONG:
      return QStringLiteral("Nom de fichier trop long.");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("Trop de fichiers ouverts.");
    case ENOMEM:
      return QStringLiteral("Mémoire insuffisante.");
    case ENODEV:
      return QStringLiteral("Ce fichier ne peut pas être partagé en mémoire.");
    case EIO:
      return QStringLiteral("Erreur de lecture ou d'écriture sur le disque.");
    case EFBIG:
      return QStringLiteral("Fichier trop grand.");
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
      return QStringLiteral("Ressource occupée.");
    case EINVAL:
      return QStringLiteral("Opération impossible sur ce fichier.");
    default:
      return QStringLiteral("Erreur inconnue.");
  }
}

int Lance(int argc, char* argv[]) {
  // The command line first: "--help" and "--version" need no display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const commande::Decision decision = commande::Analyse(arguments);
  switch (decision.demande) {
    case commande::Demande::Aide:
    case commande::Demande::Version:
      std::fputs(decision.texte.toUtf8().constData(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case commande::Demande::Erreur:
      std::fputs(decision.texte.toUtf8().constData(), stderr);
      return commande::StatutErreurUsage;
    case commande::Demande::Lancer:
      break;
  }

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
  QApplication::setApplicationVersion(QString::fromLatin1(programme::Version));
  // Ties the windows to the installed desktop entry (its name and icon).
  QGuiApplication::setDesktopFileName(QString::fromLatin1(programme::Identifiant));
  traductions::ChargeTraductionsQt(application);
  // Arial 13 px (Liberation Sans, its metric twin) is the windows' font
  // unless a control says otherwise. As the program's font it is also the
  // one a control lays its text out with before its window's font reaches
  // it (a line edit does so as it is built): the toolkit's default font is
  // then never loaded.
  QApplication::setFont(Police(QStringLiteral("Liberation Sans"), 13));

  classe::RetientOption(decision.dossierClasse);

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
  // The icon once the window is up: given while the window manager maps the
  // window, it keeps the manager busy reading it, and the window gets its
  // focus later. The desktop entry names the icon in the meantime.
  QTimer::singleShot(DelaiIcone, menu.get(), [] { QApplication::setWindowIcon(IconeProgramme()); });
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
