/*
 * Feeds chooseRenderer sets of facts about the machine and checks whether it picks the software
 * backend, and that it describes its choice.
 */
#include "engine/Renderer.h"

#include <gtest/gtest.h>

namespace veska {
namespace {

TEST(Renderer, TheSoftwareBackendDrawsWhereOpenGLIsMissingOrDrawnByTheProcessorUnlessTheUserChose) {
  struct Case {
    RendererFacts facts;
    bool software;
  };
  // A missing OpenGL and an empty renderer name count alike. Names of renderers that draw on the
  // processor are found inside longer text. The last two cases would choose software by their
  // OpenGL alone, but a backend named by the user wins.
  const Case cases[] = {
      {{.openGlRenderer = {}}, true},
      {{.openGlRenderer = ""}, true},
      {{.openGlRenderer = "llvmpipe (LLVM 15.0.6, 256 bits)"}, true},
      {{.openGlRenderer = "Gallium 0.4 on softpipe"}, true},
      {{.openGlRenderer = "Software Rasterizer (swrast)"}, true},
      {{.openGlRenderer = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, false},
      {{.openGlRenderer = "NVIDIA GeForce GTX 1060/PCIe/SSE2"}, false},
      {{.quickBackend = "opengl", .openGlRenderer = "llvmpipe (LLVM 15.0.6, 256 bits)"}, false},
      {{.rhiBackend = "vulkan", .openGlRenderer = {}}, false},
  };
  for (const auto& [facts, software] : cases) {
    const RendererChoice choice = chooseRenderer(facts);
    EXPECT_EQ(choice.software, software) << facts.openGlRenderer.value_or("no OpenGL").toStdString() << ", "
                                         << facts.quickBackend.toStdString() << facts.rhiBackend.toStdString();
    EXPECT_FALSE(choice.description.isEmpty());
  }
}

}  // namespace
}  // namespace veska
