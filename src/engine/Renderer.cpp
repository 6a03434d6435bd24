#include "engine/Renderer.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include "engine/Log.h"

namespace veska {
namespace {

// Mesa's rasterizers, which draw OpenGL on the processor.
const QStringList kSoftwareRasterizers{"llvmpipe", "softpipe", "swrast"};
// A child that has not answered by then is taken to have found no OpenGL; it answers in some 50 ms.
constexpr int kLongestProbe = 5000;
// Leads the child's answer, which is empty when no context could be made.
constexpr char kAnswered = '=';

std::optional<QString> openGlRendererOfThisDisplay() {
  QOpenGLContext context;
  if (!context.create()) return {};
  QOffscreenSurface surface;
  surface.setFormat(context.format());
  surface.create();
  if (!surface.isValid() || !context.makeCurrent(&surface)) return {};
  const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  QString renderer = name ? QString::fromLatin1(name) : QString();
  context.doneCurrent();
  return renderer;
}

bool userChoseRenderer(const RendererFacts& facts) {
  return !facts.quickBackend.isEmpty() || !facts.rhiBackend.isEmpty();
}

}  // namespace

RendererChoice chooseRenderer(const RendererFacts& facts) {
  if (!facts.quickBackend.isEmpty()) return {.description = "as QT_QUICK_BACKEND=" + facts.quickBackend + " asks"};
  if (!facts.rhiBackend.isEmpty()) return {.description = "as QSG_RHI_BACKEND=" + facts.rhiBackend + " asks"};
  if (!facts.openGlRenderer || facts.openGlRenderer->isEmpty()) {
    return {.software = true, .description = "software, as this display has no OpenGL"};
  }
  const QString& renderer = *facts.openGlRenderer;
  for (const QString& rasterizer : kSoftwareRasterizers) {
    if (renderer.contains(rasterizer, Qt::CaseInsensitive)) {
      return {.software = true, .description = "software, as OpenGL is drawn by the processor (" + renderer + ")"};
    }
  }
  return {.description = "Qt's choice, as OpenGL is drawn by " + renderer};
}

RendererChoosing::RendererChoosing(int argc, char** argv)
    : facts{.quickBackend = qEnvironmentVariable("QT_QUICK_BACKEND"),
            .rhiBackend = qEnvironmentVariable("QSG_RHI_BACKEND")} {
  if (userChoseRenderer(facts)) return;
  question.emplace([argc, argv]() mutable {
    // Left standing: the child exits as soon as it has answered.
    new QGuiApplication(argc, argv);
    const std::optional<QString> renderer = openGlRendererOfThisDisplay();
    return renderer ? kAnswered + renderer->toUtf8() : QByteArray();
  });
}

void RendererChoosing::apply() {
  if (!userChoseRenderer(facts)) {
    const QByteArray answer = question->answer(kLongestProbe).value_or(QByteArray());
    if (answer.startsWith(kAnswered)) facts.openGlRenderer = QString::fromUtf8(answer.mid(1));
  }
  const RendererChoice choice = chooseRenderer(facts);
  if (choice.software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  logLine("Renderer: " + choice.description);
}

}  // namespace veska
