// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAboutForm: the "A propos" box, a fixed dialog of five centred lines
// (credit, contact and site), shown modally from the main menu.

#include <QDialog>
#include <QRect>

class QFrame;

namespace zorb {

class TRzLabel;

namespace apropos {
// Places of the five labels in the panel that fills the 348 x 151 client
// area: the credit at the top, the others stacked from the bottom.
struct Disposition {
  QRect RzLabel1;
  QRect RzLabel5;
  QRect RzLabel4;
  QRect RzLabel3;
  QRect RzLabel2;
};
inline constexpr Disposition Places{{10, 10, 328, 20},
                                    {10, 61, 328, 20},
                                    {10, 81, 328, 20},
                                    {10, 101, 328, 20},
                                    {10, 121, 328, 20}};
inline constexpr QSize TailleClient{348, 151};
}  // namespace apropos

class TAboutForm final : public QDialog {
  Q_OBJECT

public:
  explicit TAboutForm(QWidget* parent = nullptr);

protected:
  void showEvent(QShowEvent* event) override;

private:
  QFrame* m_Panel1 = nullptr;
  TRzLabel* m_RzLabel1 = nullptr;
  TRzLabel* m_RzLabel2 = nullptr;
  TRzLabel* m_RzLabel3 = nullptr;
  TRzLabel* m_RzLabel4 = nullptr;
  TRzLabel* m_RzLabel5 = nullptr;
};

}  // namespace zorb
