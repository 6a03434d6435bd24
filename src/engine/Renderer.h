// Which of Qt Quick's backends draws the window. Where OpenGL is missing or is drawn by the processor anyway (a
// virtual machine, a remote desktop), it redraws the whole window at every frame on every core; the software
// backend paints only what changed, for a small share of one.
#pragma once

#include <QString>
#include <optional>

namespace veska {

struct RendererFacts {
  QString quickBackend;  // QT_QUICK_BACKEND as the user set it
  QString rhiBackend;    // QSG_RHI_BACKEND as the user set it
  // What draws OpenGL (its GL_RENDERER), asked only when the user chose nothing; none when no context could be made.
  std::optional<QString> openGlRenderer;
};

struct RendererChoice {
  bool software = false;  // else Qt's own choice, or the user's
  QString description;    // for the log
};

// A choice that the user made wins.
RendererChoice chooseRenderer(const RendererFacts& facts);

// Asks this display what draws OpenGL, applies the choice and logs it. Call once the application object exists
// and before the first window is made.
void chooseRendererForThisDisplay();

}  // namespace veska
