// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the benchmark: the least a Qt 6 Widgets program does to show
// what the drill program shows first and to answer like one of its drills.
// One maximised QMainWindow with a six-entry menu bar and two name boxes;
// Return in the first box goes to the second, Return there enables the menu;
// "&Masse" opens a dialog with a question, an answer box and a verdict: Return
// in the box shows the verdict, Return again poses the next question.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class Exercice final : public QDialog {
public:
  explicit Exercice(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Masse"));
    setFixedSize(588, 316);
    auto* colonne = new QVBoxLayout(this);
    m_question = new QLabel(this);
    m_reponse = new QLineEdit(this);
    m_verdict = new QLabel(this);
    m_suite = new QPushButton(QStringLiteral("C&ontinuer"), this);
    colonne->addWidget(m_question);
    colonne->addWidget(m_reponse);
    colonne->addWidget(m_verdict);
    colonne->addWidget(m_suite);
    // Return in the answer box judges; it must not reach the dialog's
    // default button too.
    m_reponse->installEventFilter(this);
    connect(m_suite, &QPushButton::clicked, this, &Exercice::Pose);
    Pose();
  }

protected:
  bool eventFilter(QObject* objet, QEvent* event) override {
    if (objet == m_reponse && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
      m_verdict->setText(QStringLiteral("Hélas c'est faux ! C'est : %1 kg").arg(m_numero));
      m_verdict->show();
      m_reponse->setEnabled(false);
      m_suite->setEnabled(true);
      m_suite->setFocus();
      return true;
    }
    return QDialog::eventFilter(objet, event);
  }

private:
  void Pose() {
    ++m_numero;
    m_question->setText(QStringLiteral("Convertir %1 dg en kg").arg(m_numero));
    m_verdict->hide();
    m_reponse->clear();
    m_reponse->setEnabled(true);
    m_suite->setEnabled(false);
    m_reponse->setFocus();
  }

  QLabel* m_question;
  QLineEdit* m_reponse;
  QLabel* m_verdict;
  QPushButton* m_suite;
  int m_numero = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow fenetre;
  fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
  QList<QAction*> entrees;
  for (const char* texte :
       {"&Masse", "&Poids", "&Relation entre Poids et Masse", "&Aide", "&Scores", "A propos"}) {
    QAction* action = fenetre.menuBar()->addAction(QString::fromUtf8(texte));
    action->setEnabled(false);
    entrees.append(action);
  }
  auto* centre = new QWidget(&fenetre);
  auto* nom = new QLineEdit(centre);
  auto* prenom = new QLineEdit(centre);
  nom->setGeometry(26, 32, 157, 24);
  prenom->setGeometry(26, 88, 157, 24);
  fenetre.setCentralWidget(centre);
  QObject::connect(nom, &QLineEdit::returnPressed, prenom, [prenom] { prenom->setFocus(); });
  QObject::connect(prenom, &QLineEdit::returnPressed, &fenetre, [&] {
    for (QAction* action : std::as_const(entrees)) action->setEnabled(true);
  });
  Exercice* exercice = nullptr;
  QObject::connect(entrees.first(), &QAction::triggered, &fenetre, [&] {
    if (!exercice) exercice = new Exercice(&fenetre);
    exercice->exec();
  });
  fenetre.setWindowState(Qt::WindowMaximized);
  fenetre.show();
  nom->setFocus();
  return QApplication::exec();
}
