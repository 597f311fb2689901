// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Acces.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "controls/FontImag.h"
#include "controls/Lien.h"
#include "controls/SlideBar.h"
#include "controls/Unites.h"
#include "controls/WinPanel.h"

namespace zorb {

namespace {

// Presents the level slider as a Slider with a value interface. Its name falls back to the caption
// of the current position when no accessible name is set. Its value text is that caption, or the
// position as a number when the caption is empty.
class AccesGlissiere final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
  explicit AccesGlissiere(TSlideBar* glissiere)
      : QAccessibleWidget(glissiere, QAccessible::Slider) {}

  // Hands out this same object for the value interface, so assistive tools can read and set the
  // position; every other interface type is left to the base.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    const QString legende = glissiere()->LegendePosition();
    if (t == QAccessible::Name) {
      const QString nom = glissiere()->accessibleName();
      return nom.isEmpty() ? legende : nom;
    }
    if (t == QAccessible::Value)
      return legende.isEmpty() ? QString::number(glissiere()->Position()) : legende;
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return glissiere()->Position(); }
  // The variant is converted with toInt, so a value that does not convert reaches setPosition as
  // 0.
  void setCurrentValue(const QVariant& value) override { glissiere()->setPosition(value.toInt()); }
  QVariant maximumValue() const override { return glissiere()->Max(); }
  QVariant minimumValue() const override { return glissiere()->Min(); }
  QVariant minimumStepSize() const override { return 1; }

private:
  // The cast holds because FabriqueAcces builds this interface only for a TSlideBar.
  [[nodiscard]] TSlideBar* glissiere() const { return static_cast<TSlideBar*>(widget()); }
};

// A link: named by its text, with the action that opens it.
class AccesLien final : public QAccessibleWidget {
public:
  explicit AccesLien(TLien* lien) : QAccessibleWidget(lien, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    // The link's text is used only when no accessible name has been set on the widget.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return lien()->Texte();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State etat = QAccessibleWidget::state();
    etat.linked = true;
    return etat;
  }
  // The press action comes first, ahead of the base's own actions, so it is the link's default
  // action.
  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    // Pressing calls Active, which opens the link; any other action is passed to the base.
    if (action == pressAction()) {
      lien()->Active();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

private:
  [[nodiscard]] TLien* lien() const { return static_cast<TLien*>(widget()); }
};

// The class-name argument is ignored and the object's type decides. The types are tried in order
// and the first match wins. Returning nullptr leaves the object to Qt's own factories.
QAccessibleInterface* FabriqueAcces(const QString&, QObject* objet) {
  if (auto* g = qobject_cast<TSlideBar*>(objet)) return new AccesGlissiere(g);
  if (auto* u = qobject_cast<TUnite*>(objet))
    return new QAccessibleWidget(u, QAccessible::StaticText);
  if (auto* t = qobject_cast<TFontImage*>(objet))
    return new QAccessibleWidget(t, QAccessible::Graphic);
  if (auto* l = qobject_cast<TLien*>(objet)) return new AccesLien(l);
  if (auto* p = qobject_cast<TWinPanel*>(objet))
    return new QAccessibleWidget(p, QAccessible::Grouping);
  return nullptr;
}

}  // namespace

void InstalleAcces() {
  // A function-local static is initialised only once, so the factory is installed a single time
  // however many controls call this.
  static const bool installee = [] {
    QAccessible::installFactory(FabriqueAcces);
    return true;
  }();
  (void)installee;
}

}  // namespace zorb
