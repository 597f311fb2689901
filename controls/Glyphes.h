#pragma once
// The pictures of the glyph buttons: each picture file holds two 16 x 16
// images side by side, the enabled one on the left and the greyed one on the
// right. Each file is drawn once per run and kept, so that the windows that
// share a glyph (the close buttons) do not draw it again.

#include <QIcon>
#include <QString>

namespace zorb {

// The two-state picture of ":/images/boutons/<nom>.svg"; a null icon when
// the picture is missing.
[[nodiscard]] QIcon GlypheBouton(const QString& nom);

}  // namespace zorb
