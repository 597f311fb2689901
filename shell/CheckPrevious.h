// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy per program file. Every copy of the program registers in
// a small block of 8 bytes named after the program file's full path:
//   offset 0, 4 bytes: Wnd, the main window of the copy that registered last;
//   offset 4, 4 bytes, signed: Count, the copies registered.
// A second start of the same file finds the block, brings that window to the
// front and stops; a copy stored elsewhere gets a block of its own.
//
// The block is a memory-mapped file in a folder private to the user (mode
// 0700, owner checked). Every holder keeps a shared lock on it, and the
// block "exists" only while another process holds that lock: the kernel
// drops the lock of a process that dies, so a copy that was killed never
// keeps the next start from being first. The last copy to end removes the
// files. No wait is without a time limit, and a file the guard cannot use
// lets the program run rather than stop it: the guard only ever spares a
// second window.

#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>

Q_DECLARE_LOGGING_CATEGORY(zorbInstance)

namespace instance {

// Legal, deterministic file name for a program path: the same path always
// gives the same name, two different paths (almost surely) different ones.
[[nodiscard]] QString NomBloc(const QString& cheminProgramme);
// `chemin` when it is a folder of this user that nobody else may enter,
// created so when missing; empty when it cannot be (a link, another owner,
// open to others).
[[nodiscard]] QString DossierPrive(const QString& chemin);
// Folder of the blocks: the user's runtime directory when it is private,
// else "zorb-<uid>" in the temporary folder, else one in the user's cache;
// empty when none is private (the guard then stands aside).
[[nodiscard]] QString DossierBlocs();

struct TInstanceInfo {
  std::uint32_t Wnd = 0;
  std::int32_t Count = 0;
};

class GardeInstance final {
public:
  // Brings the window `Wnd` of a running copy to the front; that copy
  // listens on `cheminSocket`.
  using Activation = std::function<void(std::uint32_t wnd, const QString& cheminSocket)>;

  GardeInstance(QString dossier, QString nom, Activation activer);
  // The end-of-process step.
  ~GardeInstance();
  GardeInstance(const GardeInstance&) = delete;
  GardeInstance& operator=(const GardeInstance&) = delete;

  // True when this process must stop because `maximum` copies already run;
  // the running copy has then been brought to the front. A block that
  // cannot be used (taken by someone else, a link in its place) lets this
  // copy run. Throws std::system_error when the block cannot be mapped.
  [[nodiscard]] bool CheckPreviousInstance(std::uint32_t fenetre, int maximum);
  // Records this copy's main window once it exists.
  void PublieFenetre(std::uint32_t fenetre);
  // Releases the block; a registered copy first decreases Count. Runs once.
  void FinProcessus();

  [[nodiscard]] bool Registered() const { return m_registered; }
  [[nodiscard]] TInstanceInfo Lit() const;
  // Path of the block file, and of the local socket of the first copy.
  [[nodiscard]] QString CheminBloc() const;
  [[nodiscard]] QString CheminSocket() const;

private:
  void Ecrit(const TInstanceInfo& info);
  void Libere();

  QString m_dossier;
  QString m_nom;
  Activation m_activer;
  int m_fd = -1;
  unsigned char* m_vue = nullptr;
  bool m_registered = true;
  bool m_fini = false;
};

// Restores the window of a running copy if it is minimised and makes it the
// active window: through the window manager on X11, otherwise by a message
// on the first copy's local socket.
void ActiveCopie(std::uint32_t wnd, const QString& cheminSocket);

// Listens on the first copy's local socket and runs `activer` for each
// message, for platforms without global window ids.
class ServeurActivation final : public QObject {
  Q_OBJECT

public:
  ServeurActivation(const QString& chemin, std::function<void()> activer,
                    QObject* parent = nullptr);
  ~ServeurActivation() override;
  ServeurActivation(const ServeurActivation&) = delete;
  ServeurActivation& operator=(const ServeurActivation&) = delete;

private:
  void Accepte();
  // Reads what the client `fd` sent; false once it is done with.
  bool Lit(int fd);

  int m_fd = -1;
  QByteArray m_chemin;
  std::map<int, QByteArray> m_clients;
  std::function<void()> m_activer;
};

}  // namespace instance
