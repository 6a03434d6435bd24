// The web service names store products in a general form; this edition sells them under its own code.
#pragma once

#include <QString>

namespace veska {

// Rewrites every product id in a text: "avoid_30" becomes "r46.avoid_30".
// A second pass would prefix them again, so each text is rewritten exactly once.
inline QString ConvertPackageIAP(QString text) {
  const QString edition = "r46.";
  text.replace("com.k8w.dorvane", edition + "gold");
  for (const char* family : {"gem.", "silver_hammer", "gold_hammer", "wheel", "avoid"}) {
    text.replace(family, edition + family);
  }
  return text;
}

}  // namespace veska
