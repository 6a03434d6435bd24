// The distribution channels that a build can come from. The web service knows them by name.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace veska {

enum class Gate { Lunor = 1, Kestra, Tovi31, Mardu, Selka305, Ornet, Quaso64, Zeno, Veska, r46 };

inline constexpr std::array kGateNames = {"Lunor", "Kestra",  "Tovi31", "Mardu", "Selka305",
                                          "Ornet", "Quaso64", "Zeno",   "Veska", "r46"};

inline QString gateName(Gate gate) { return kGateNames.at(static_cast<int>(gate) - 1); }

inline std::optional<Gate> gateNamed(const QString& name) {
  for (std::size_t i = 0; i < kGateNames.size(); ++i) {
    if (name == kGateNames[i]) return static_cast<Gate>(i + 1);
  }
  return std::nullopt;
}

}  // namespace veska
