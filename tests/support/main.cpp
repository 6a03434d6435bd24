/*
 * Runs the GoogleTest tests under a Qt application that needs no display.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  const QTemporaryDir runtimeFolder;  // Qt warns without one
  // Must precede QGuiApplication, whose constructor loads the platform plugin.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
  // Takes GoogleTest's own flags out of argv before Qt reads it.
  testing::InitGoogleTest(&argc, argv);
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
