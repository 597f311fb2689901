// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FondSvg.h"

#include <algorithm>
#include <cstring>

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QTransform>
#include <QXmlStreamReader>

namespace zorb {

namespace fond {

QList<QString> IdsCalques(const QByteArray& dessin) {
  QXmlStreamReader xml(dessin);
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg")) return {};
  QList<QString> ids;
  while (xml.readNextStartElement()) {
    // Definitions draw nothing by themselves; titles and descriptions
    // neither.
    const auto nom = xml.name();
    if (nom != QLatin1String("defs") && nom != QLatin1String("title") &&
        nom != QLatin1String("desc") && nom != QLatin1String("metadata")) {
      const QString id = xml.attributes().value(QLatin1String("id")).toString();
      if (id.isEmpty()) return {};
      ids.append(id);
    }
    xml.skipCurrentElement();
  }
  if (xml.hasError()) return {};
  return ids;
}

// The file: a header (magic, width, height, a zero, the drawing's key),
// then for each row the number of its runs and the runs, each a colour and
// a length; every number in the machine's own byte order (a file written
// by another kind of machine fails on the magic and is drawn again).
namespace {

constexpr quint32 Magie = 0x3143465a;  // "ZFC1"
constexpr qsizetype Entete = 24;
constexpr qsizetype Plage = 8;
// Rows copied at a time: a band of the widest window fits in the cache.
constexpr int Bande = 16;

quint32 Lit32(const char* ou) {
  quint32 valeur;
  std::memcpy(&valeur, ou, sizeof valeur);
  return valeur;
}

void Ajoute32(QByteArray& octets, quint32 valeur) {
  octets.append(reinterpret_cast<const char*>(&valeur), sizeof valeur);
}

}  // namespace

QByteArray Copie::Code(const QImage& image, quint64 cle) {
  const QImage rvb = image.convertToFormat(QImage::Format_RGB32);
  QByteArray octets;
  Ajoute32(octets, Magie);
  Ajoute32(octets, quint32(rvb.width()));
  Ajoute32(octets, quint32(rvb.height()));
  Ajoute32(octets, 0);
  octets.append(reinterpret_cast<const char*>(&cle), sizeof cle);
  for (int y = 0; y < rvb.height(); ++y) {
    const auto* ligne = reinterpret_cast<const quint32*>(rvb.constScanLine(y));
    const qsizetype compte = octets.size();
    Ajoute32(octets, 0);
    quint32 plages = 0;
    for (int x = 0; x < rvb.width();) {
      int fin = x + 1;
      while (fin < rvb.width() && ligne[fin] == ligne[x]) ++fin;
      Ajoute32(octets, ligne[x]);
      Ajoute32(octets, quint32(fin - x));
      ++plages;
      x = fin;
    }
    std::memcpy(octets.data() + compte, &plages, sizeof plages);
  }
  return octets;
}

Copie Copie::Lit(QByteArray octets, quint64 cle, QSize taille) {
  if (octets.size() < Entete || taille.isEmpty()) return {};
  const char* d = octets.constData();
  quint64 cleLue;
  std::memcpy(&cleLue, d + 16, sizeof cleLue);
  const auto largeur = quint32(taille.width());
  if (Lit32(d) != Magie || Lit32(d + 4) != largeur || Lit32(d + 8) != quint32(taille.height()) ||
      Lit32(d + 12) != 0 || cleLue != cle)
    return {};
  Copie copie;
  copie.m_lignes.reserve(taille.height());
  qsizetype ou = Entete;
  for (int y = 0; y < taille.height(); ++y) {
    if (octets.size() - ou < 4) return {};
    const quint32 plages = Lit32(d + ou);
    if (plages == 0 || plages > largeur || (octets.size() - ou - 4) / Plage < qsizetype(plages))
      return {};
    copie.m_lignes.append(ou);
    ou += 4;
    quint32 somme = 0;
    for (quint32 i = 0; i < plages; ++i, ou += Plage) {
      const quint32 longueur = Lit32(d + ou + 4);
      if (longueur == 0 || longueur > largeur - somme) return {};
      somme += longueur;
    }
    if (somme != largeur) return {};
  }
  if (ou != octets.size()) return {};
  copie.m_octets = std::move(octets);
  copie.m_taille = taille;
  return copie;
}

quint64 Copie::Cle(const QByteArray& dessin) {
  QCryptographicHash empreinte(QCryptographicHash::Sha1);
  empreinte.addData(dessin);
  empreinte.addData(QByteArrayView(qVersion()));
  const QByteArray resultat = empreinte.result();
  quint64 cle;
  std::memcpy(&cle, resultat.constData(), sizeof cle);
  return cle;
}

void Copie::Peint(QPainter& peintre, const QRegion& partie) const {
  if (estVide()) return;
  const QRegion dedans = partie & QRect(QPoint(0, 0), m_taille);
  int large = 0;
  for (const QRect& r : dedans) large = std::max(large, r.width());
  if (large == 0) return;
  QImage bande(large, Bande, QImage::Format_RGB32);
  const char* d = m_octets.constData();
  for (const QRect& r : dedans) {
    const int debut = r.left();
    const int fin = r.right() + 1;
    for (int y0 = r.top(); y0 <= r.bottom(); y0 += Bande) {
      const int rangs = std::min(Bande, r.bottom() + 1 - y0);
      for (int k = 0; k < rangs; ++k) {
        auto* sortie = reinterpret_cast<quint32*>(bande.scanLine(k));
        const char* plage = d + m_lignes[y0 + k] + 4;
        for (int x = 0; x < fin; plage += Plage) {
          const int apres = x + int(Lit32(plage + 4));
          if (apres > debut)
            std::fill(sortie + std::max(x, debut) - debut, sortie + std::min(apres, fin) - debut,
                      Lit32(plage));
          x = apres;
        }
      }
      peintre.drawImage(QPoint(debut, y0), bande, QRect(0, 0, r.width(), rangs));
    }
  }
}

}  // namespace fond

TFondSvg::TFondSvg(const QString& chemin, const QColor& couleur, QWidget* parent)
    : QWidget(parent), m_couleur(couleur) {
  // Parsed when first drawn: a picture copied from its file needs only
  // the text's key.
  if (QFile fichier(chemin); fichier.open(QIODevice::ReadOnly)) m_texte = fichier.readAll();
  // Every pixel is painted here: what lies beneath need not be.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSvgRenderer& TFondSvg::Dessin() {
  if (!m_dessinLu) {
    m_dessinLu = true;
    if (!m_texte.isEmpty()) m_dessin.load(m_texte);
    m_dessin.setAspectRatioMode(Qt::IgnoreAspectRatio);
  }
  return m_dessin;
}

// Read at the first repaint of a small part only.
void TFondSvg::ChargeCalques() {
  m_calquesLus = true;
  for (const QString& id : fond::IdsCalques(m_texte)) {
    const QRectF bornes = Dessin().boundsOnElement(id);
    // A layer without area could not be placed by its bounds.
    if (bornes.width() <= 0 || bornes.height() <= 0) {
      m_calques.clear();
      return;
    }
    m_calques.append({id, bornes});
  }
}

namespace {

qint64 Aire(const QRegion& region) {
  qint64 aire = 0;
  for (const QRect& r : region) aire += qint64(r.width()) * r.height();
  return aire;
}

}  // namespace

void TFondSvg::paintEvent(QPaintEvent* event) {
  QPainter peintre(this);
  const QRegion partie = event->region();
  // Kept pictures are of device pixels equal to the control's own.
  const bool copiable = m_garde.lit && m_garde.ecrit && peintre.device()->devicePixelRatio() == 1;
  if (m_premiereImage && copiable) LitCopie();
  if (copiable && !m_copie.estVide() && m_copie.taille() == size()) {
    m_premiereImage = false;
    m_copie.Peint(peintre, partie);
    return;
  }
  if (m_premiereImage && copiable && Dessin().isValid() && !size().isEmpty()) {
    m_premiereImage = false;
    // Drawn once, into the picture that is then kept: the frame shows the
    // very pixels the next runs copy.
    QImage image(size(), QImage::Format_RGB32);
    {
      QPainter dansImage(&image);
      m_dessin.render(&dansImage, QRectF(image.rect()));
    }
    peintre.setClipRegion(partie);
    peintre.drawImage(QPoint(0, 0), image);
    // Kept after the frame is shown, not before.
    QTimer::singleShot(0, this, [this, image] { EcritCopie(image); });
    return;
  }
  m_premiereImage = false;
  PeintDessin(peintre, partie);
}

void TFondSvg::LitCopie() {
  // Never longer than a picture of this size with a run for every pixel.
  const qint64 plusLong = fond::Entete + qint64(height()) * (4 + qint64(width()) * fond::Plage);
  m_copie = fond::Copie::Lit(m_garde.lit(plusLong), fond::Copie::Cle(m_texte), size());
}

void TFondSvg::EcritCopie(const QImage& image) {
  const quint64 cle = fond::Copie::Cle(m_texte);
  const QByteArray octets = fond::Copie::Code(image, cle);
  // From now on, repaints copy it too.
  m_copie = fond::Copie::Lit(octets, cle, image.size());
  m_garde.ecrit(octets);
}

void TFondSvg::PeintDessin(QPainter& peintre, const QRegion& partie) {
  if (!Dessin().isValid()) {
    peintre.fillRect(partie.boundingRect(), m_couleur);
    return;
  }
  const QRectF cible(rect());
  // Most of the control (its first frame, where only the controls above it
  // are left out): the drawing whole costs less than layer by layer.
  if (2 * Aire(partie) >= qint64(width()) * height()) {
    m_dessin.render(&peintre, cible);
    return;
  }
  if (!m_calquesLus) ChargeCalques();
  if (m_calques.isEmpty()) {
    m_dessin.render(&peintre, cible);
    return;
  }
  const QRectF vue = m_dessin.viewBoxF();
  const QTransform versControle =
      QTransform::fromTranslate(-vue.x(), -vue.y()) *
      QTransform::fromScale(cible.width() / vue.width(), cible.height() / vue.height());
  for (const fond::Calque& calque : std::as_const(m_calques)) {
    const QRectF place = versControle.mapRect(calque.bornes);
    // A pixel touched by a layer's antialiased edge lies within one pixel
    // of its bounds.
    const QRect touche = place.toAlignedRect().adjusted(-1, -1, 1, 1);
    if (partie.intersects(touche)) m_dessin.render(&peintre, calque.id, place);
  }
}

}  // namespace zorb
