// Which of Qt Quick's backends draws the window. Where OpenGL is missing or is drawn by the processor anyway (a
// virtual machine, a remote desktop), it redraws the whole window at every frame on every core; the software
// backend paints only what changed, for a small share of one.
#pragma once

#include <QString>
#include <optional>

#include "engine/platform/ChildAnswer.h"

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

// Asks this display what draws OpenGL, unless the user named a backend, and applies the choice. The question is
// asked in a child process of its own, with an application of its own, so that the driver it loads leaves nothing
// behind here: a rasterizer on the processor keeps some 50 MB once a context has been made, and a crashing or
// hanging driver takes only the child with it.
class RendererChoosing {
 public:
  // Starts the question. Make it before the application object and while this process has a single thread, so
  // that the child answers while this one starts.
  RendererChoosing(int argc, char** argv);
  // Waits for the answer, applies the choice and logs it. Call before the first window is made.
  void apply();

 private:
  RendererFacts facts;
  std::optional<ChildAnswer> question;
};

}  // namespace veska
