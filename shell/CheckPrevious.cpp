// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CheckPrevious.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <system_error>

// Xlib defines macros (Bool, None, Status...) that clash with Qt: it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

Q_LOGGING_CATEGORY(zorbInstance, "zorb.instance", QtCriticalMsg)

namespace instance {

namespace {

constexpr off_t TailleBloc = 8;
// Copies of one program file check and end one at a time, each for a few
// milliseconds: a longer wait means someone holds the lock for nothing.
constexpr int AttenteExclusionMs = 3000;

[[noreturn]] void Echec(const char* quoi) {
  throw std::system_error(errno, std::generic_category(), quoi);
}

int Ouvre(const QString& chemin) {
  const QByteArray local = QFile::encodeName(chemin);
  int fd = -1;
  do {
    fd = ::open(local.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int Verrou(int fd, int operation) {
  int r = -1;
  do {
    r = ::flock(fd, operation);
  } while (r < 0 && errno == EINTR);
  return r;
}

bool MemeFichier(int fd, const QString& chemin) {
  struct stat ouvert {};
  struct stat nomme {};
  return ::fstat(fd, &ouvert) == 0 && ::lstat(QFile::encodeName(chemin).constData(), &nomme) == 0 &&
         ouvert.st_dev == nomme.st_dev && ouvert.st_ino == nomme.st_ino;
}

// Checks and end steps of all copies of one program file run one at a time.
// Without the lock within the time limit, the step runs anyway.
class Exclusion final {
public:
  explicit Exclusion(QString chemin) : m_chemin(std::move(chemin)) {
    QDeadlineTimer limite(AttenteExclusionMs);
    while (!limite.hasExpired()) {
      m_fd = Ouvre(m_chemin);
      if (m_fd < 0) {
        qCWarning(zorbInstance) << "lock file not opened:" << m_chemin << std::strerror(errno);
        return;
      }
      while (Verrou(m_fd, LOCK_EX | LOCK_NB) != 0 && !limite.hasExpired()) QThread::msleep(10);
      // The last copy to end removes the file: a lock on a removed file
      // excludes nobody, so take the new one.
      if (!limite.hasExpired() && MemeFichier(m_fd, m_chemin)) return;
      ::close(m_fd);
      m_fd = -1;
    }
    qCWarning(zorbInstance) << "lock wait timed out:" << m_chemin;
  }
  ~Exclusion() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Exclusion(const Exclusion&) = delete;
  Exclusion& operator=(const Exclusion&) = delete;

  // Removes the lock file while it is held.
  void Supprime() {
    if (m_fd >= 0) ::unlink(QFile::encodeName(m_chemin).constData());
  }

private:
  QString m_chemin;
  int m_fd = -1;
};

}  // namespace

QString NomBloc(const QString& cheminProgramme) {
  const QByteArray empreinte =
      QCryptographicHash::hash(cheminProgramme.toUtf8(), QCryptographicHash::Sha256).toHex();
  return QStringLiteral("zorb-%1-%2").arg(::getuid()).arg(QString::fromLatin1(empreinte.left(32)));
}

QString DossierPrive(const QString& chemin) {
  if (chemin.isEmpty()) return {};
  const QByteArray nom = QFile::encodeName(chemin);
  if (::mkdir(nom.constData(), 0700) != 0 && errno != EEXIST) return {};
  struct stat etat {};
  if (::lstat(nom.constData(), &etat) != 0 || !S_ISDIR(etat.st_mode) || etat.st_uid != ::getuid() ||
      (etat.st_mode & 077) != 0) {
    qCWarning(zorbInstance) << "folder not private, not used:" << chemin;
    return {};
  }
  return chemin;
}

QString DossierBlocs() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && !DossierPrive(runtime).isEmpty()) return runtime;
  const QString temporaire =
      DossierPrive(QDir::tempPath() + QStringLiteral("/zorb-%1").arg(::getuid()));
  if (!temporaire.isEmpty()) return temporaire;
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (cache.isEmpty() || !QDir().mkpath(cache)) return {};
  return DossierPrive(cache + QStringLiteral("/zorb"));
}

GardeInstance::GardeInstance(QString dossier, QString nom, Activation activer)
    : m_dossier(std::move(dossier)), m_nom(std::move(nom)), m_activer(std::move(activer)) {}

GardeInstance::~GardeInstance() {
  FinProcessus();
}

QString GardeInstance::CheminBloc() const {
  return m_dossier + QLatin1Char('/') + m_nom;
}

QString GardeInstance::CheminSocket() const {
  if (m_dossier.isEmpty()) return {};
  return CheminBloc() + QStringLiteral(".sock");
}

TInstanceInfo GardeInstance::Lit() const {
  TInstanceInfo info;
  if (!m_vue) return info;
  info.Wnd = qFromLittleEndian<std::uint32_t>(m_vue);
  info.Count = qFromLittleEndian<std::int32_t>(m_vue + 4);
  return info;
}

void GardeInstance::Ecrit(const TInstanceInfo& info) {
  if (!m_vue) return;
  qToLittleEndian<std::uint32_t>(info.Wnd, m_vue);
  qToLittleEndian<std::int32_t>(info.Count, m_vue + 4);
}

bool GardeInstance::CheckPreviousInstance(std::uint32_t fenetre, int maximum) {
  if (m_dossier.isEmpty()) {
    qCWarning(zorbInstance) << "no private folder: the single-instance guard stands aside";
    return false;
  }
  const Exclusion exclusion(CheminBloc() + QStringLiteral(".lock"));
  m_fd = Ouvre(CheminBloc());
  if (m_fd < 0) {
    // A link or something else in its place: run rather than stop.
    qCWarning(zorbInstance) << "block not opened:" << CheminBloc() << std::strerror(errno);
    return false;
  }

  // No other holder: the block is new, whatever an ended copy left in it.
  const bool existait = Verrou(m_fd, LOCK_EX | LOCK_NB) != 0;
  if (existait && Verrou(m_fd, LOCK_SH | LOCK_NB) != 0) {
    // Held in a way no copy of the program holds it: not a running copy.
    qCWarning(zorbInstance) << "block held exclusively by another process:" << CheminBloc();
    Libere();
    return false;
  }
  struct stat etat {};
  if (::fstat(m_fd, &etat) != 0) Echec("CheckPreviousInstance");
  if ((!existait || etat.st_size < TailleBloc) && ::ftruncate(m_fd, TailleBloc) != 0) {
    // A full disk or a size limit: the program runs all the same.
    qCWarning(zorbInstance) << "block not sized:" << CheminBloc() << std::strerror(errno);
    Libere();
    return false;
  }
  void* vue = ::mmap(nullptr, TailleBloc, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
  if (vue == MAP_FAILED) Echec("CheckPreviousInstance");
  m_vue = static_cast<unsigned char*>(vue);

  if (!existait) {
    Ecrit({fenetre, 1});
    Verrou(m_fd, LOCK_SH);
    return false;
  }
  TInstanceInfo info = Lit();
  if (maximum > info.Count) {
    Ecrit({fenetre, info.Count + 1});
    return false;
  }
  m_registered = false;
  if (m_activer) m_activer(info.Wnd, CheminSocket());
  return true;
}

void GardeInstance::PublieFenetre(std::uint32_t fenetre) {
  if (!m_registered || !m_vue) return;
  TInstanceInfo info = Lit();
  info.Wnd = fenetre;
  Ecrit(info);
}

void GardeInstance::FinProcessus() {
  if (m_fini) return;
  m_fini = true;
  if (m_fd < 0) return;
  Exclusion exclusion(CheminBloc() + QStringLiteral(".lock"));
  if (m_registered && m_vue) {
    TInstanceInfo info = Lit();
    if (info.Count > 0) --info.Count;
    Ecrit(info);
  }
  // The last holder leaves nothing behind: block, socket and lock file.
  const bool dernier = Verrou(m_fd, LOCK_EX | LOCK_NB) == 0 && MemeFichier(m_fd, CheminBloc());
  if (dernier) {
    ::unlink(QFile::encodeName(CheminBloc()).constData());
    ::unlink(QFile::encodeName(CheminSocket()).constData());
    exclusion.Supprime();
  }
  Libere();
}

void GardeInstance::Libere() {
  if (m_vue) ::munmap(m_vue, TailleBloc);
  m_vue = nullptr;
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

// ---- Bringing the running copy to the front --------------------------------

namespace {

int IgnoreErreur(Display*, XErrorEvent*) {
  return 0;
}

bool EstIconifiee(Display* affichage, Window fenetre) {
  const Atom wmState = XInternAtom(affichage, "WM_STATE", False);
  Atom type = 0;
  int format = 0;
  unsigned long nombre = 0;
  unsigned long reste = 0;
  unsigned char* donnees = nullptr;
  bool iconifiee = false;
  if (XGetWindowProperty(affichage, fenetre, wmState, 0, 2, False, wmState, &type, &format, &nombre,
                         &reste, &donnees) == Success &&
      donnees && format == 32 && nombre >= 1) {
    constexpr long IconicState = 3;
    iconifiee = reinterpret_cast<long*>(donnees)[0] == IconicState;
  }
  if (donnees) XFree(donnees);
  return iconifiee;
}

void EnvoieAuGestionnaire(Display* affichage, Window fenetre, const char* message, long l0, long l1,
                          long l2) {
  XEvent evenement{};
  evenement.xclient.type = ClientMessage;
  evenement.xclient.window = fenetre;
  evenement.xclient.message_type = XInternAtom(affichage, message, False);
  evenement.xclient.format = 32;
  evenement.xclient.data.l[0] = l0;
  evenement.xclient.data.l[1] = l1;
  evenement.xclient.data.l[2] = l2;
  XSendEvent(affichage, DefaultRootWindow(affichage), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &evenement);
}

// Asks the window manager, as a pager does, to restore and activate.
bool ActiveParX11(std::uint32_t wnd) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* affichage = x11 ? x11->display() : nullptr;
  if (!affichage || wnd == 0) return false;
  XSync(affichage, False);
  auto* ancien = XSetErrorHandler(IgnoreErreur);
  const auto fenetre = static_cast<Window>(wnd);
  XWindowAttributes attributs{};
  const bool existe = XGetWindowAttributes(affichage, fenetre, &attributs) != 0;
  if (existe) {
    if (EstIconifiee(affichage, fenetre)) {
      constexpr long Retirer = 0;
      const Atom cachee = XInternAtom(affichage, "_NET_WM_STATE_HIDDEN", False);
      EnvoieAuGestionnaire(affichage, fenetre, "_NET_WM_STATE", Retirer, static_cast<long>(cachee),
                           0);
      XMapRaised(affichage, fenetre);
    }
    constexpr long SourcePager = 2;
    EnvoieAuGestionnaire(affichage, fenetre, "_NET_ACTIVE_WINDOW", SourcePager, CurrentTime, 0);
  }
  XSync(affichage, False);
  XSetErrorHandler(ancien);
  return existe;
}

const QByteArray MessageActive = QByteArrayLiteral("active\n");

// The address of the local socket `chemin`; false when the path is too long
// for one (the activation then goes through the window manager only).
bool AdresseSocket(const QString& chemin, sockaddr_un& adresse) {
  const QByteArray nom = QFile::encodeName(chemin);
  if (nom.isEmpty() || static_cast<std::size_t>(nom.size()) >= sizeof adresse.sun_path)
    return false;
  adresse.sun_family = AF_UNIX;
  std::memcpy(adresse.sun_path, nom.constData(), static_cast<std::size_t>(nom.size()));
  return true;
}

}  // namespace

void ActiveCopie(std::uint32_t wnd, const QString& cheminSocket) {
  if (ActiveParX11(wnd)) return;
  sockaddr_un adresse{};
  if (!AdresseSocket(cheminSocket, adresse)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  // A first copy that does not take the message within a second is left be.
  const timeval limite{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limite, sizeof limite);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0) {
    if (::send(fd, MessageActive.constData(), static_cast<std::size_t>(MessageActive.size()),
               MSG_NOSIGNAL) < 0) {
      qCDebug(zorbInstance) << "message d'activation non envoyé :" << std::strerror(errno);
    }
  } else {
    qCDebug(zorbInstance) << "la première copie n'écoute pas :" << std::strerror(errno);
  }
  ::close(fd);
}

ServeurActivation::ServeurActivation(const QString& chemin, std::function<void()> activer,
                                     QObject* parent)
    : QObject(parent), m_activer(std::move(activer)) {
  sockaddr_un adresse{};
  if (chemin.isEmpty() || !AdresseSocket(chemin, adresse)) return;  // the guard stands aside
  // Only the registered first copy listens: a socket left by a copy that
  // died is stale and may be replaced; anything else in its place is not.
  struct stat etat {};
  if (::lstat(adresse.sun_path, &etat) == 0) {
    if (!S_ISSOCK(etat.st_mode) || etat.st_uid != ::getuid()) {
      qCDebug(zorbInstance) << "pas de socket d'activation :" << chemin << "est pris";
      return;
    }
    ::unlink(adresse.sun_path);
  }
  m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (m_fd < 0) return;
  // The folder is private already; the socket is the user's alone as well.
  const mode_t masque = ::umask(0077);
  const bool lie = ::bind(m_fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
  ::umask(masque);
  if (!lie || ::listen(m_fd, 4) != 0) {
    qCDebug(zorbInstance) << "pas de socket d'activation :" << std::strerror(errno);
    ::close(m_fd);
    m_fd = -1;
    return;
  }
  m_chemin = QByteArray(adresse.sun_path);
  auto* attente = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
  connect(attente, &QSocketNotifier::activated, this, &ServeurActivation::Accepte);
}

ServeurActivation::~ServeurActivation() {
  // The notifiers go before the sockets they watch.
  qDeleteAll(findChildren<QSocketNotifier*>());
  for (auto& [fd, lu] : m_clients) ::close(fd);
  if (m_fd < 0) return;
  ::close(m_fd);
  ::unlink(m_chemin.constData());
}

void ServeurActivation::Accepte() {
  for (;;) {
    const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) return;
    m_clients.emplace(client, QByteArray());
    auto* lecture = new QSocketNotifier(client, QSocketNotifier::Read, this);
    connect(lecture, &QSocketNotifier::activated, this, [this, lecture, client] {
      if (Lit(client)) return;
      // The message is read, or the client went away or said too much.
      lecture->setEnabled(false);
      lecture->deleteLater();
      m_clients.erase(client);
      ::close(client);
    });
  }
}

bool ServeurActivation::Lit(int client) {
  QByteArray& lu = m_clients[client];
  char octets[64];
  for (;;) {
    const ssize_t n = ::read(client, octets, sizeof octets);
    if (n < 0) return errno == EAGAIN || errno == EINTR;
    if (n == 0) return false;
    lu.append(octets, n);
    if (lu.contains(MessageActive.trimmed())) {
      if (m_activer) m_activer();
      return false;
    }
    if (lu.size() > 256) return false;
  }
}

}  // namespace instance
