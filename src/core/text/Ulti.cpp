/*
 * Turns seconds into countdown text and colour codes into QColor, and wraps a few small
 * calculations; the functions keep no state. A server time should pass through countableSeconds()
 * before it reaches the int-based countdown functions. The version with seconds builds on the
 * plain one and adds to it only between an hour and a day.
 */
#include "core/text/Ulti.h"

#include <algorithm>
#include <limits>

#include "engine/Random.h"
#include "engine/Text.h"

namespace veska::Ulti {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Pads but never cuts, so 100 days stay "100".
QString twoDigits(int number) { return QString::number(number).rightJustified(2, '0'); }

}  // namespace

int countableSeconds(std::int64_t seconds) {
  // Clamps before narrowing: 3,000,000,000 becomes 2,147,483,647, where a bare cast would give
  // -1,294,967,296.
  return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

QString convertCountDownTimeToText(int seconds) {
  const int left = std::max(seconds, 0);
  // % and / run from left to right: 93,784 seconds are 1 day with 7,384 left, which hold 2 full
  // hours, so "01d 02".
  if (left >= kDay) return twoDigits(left / kDay) + "d " + twoDigits(left % kDay / kHour);
  if (left >= kHour) return twoDigits(left / kHour) + ":" + twoDigits(left % kHour / kMinute);
  return twoDigits(left / kMinute) + ":" + twoDigits(left % kMinute);
}

QString convertCountDownTimeToTextShowSecond(int seconds) {
  const QString text = convertCountDownTimeToText(seconds);
  return seconds >= kHour && seconds < kDay ? text + ":" + twoDigits(seconds % kMinute) : text;
}

QColor ConvertHexStringToColor(const QString& hex) {
  const QString alpha = hex.size() == 8 ? hex.right(2) : "FF";
  // Qt reads alpha first, so "00FF0280" has to become "#8000FF02". Text under 6 characters skips
  // parsing and ends up white.
  const QColor colour = hex.size() >= 6 ? QColor::fromString("#" + alpha + hex.left(6)) : QColor();
  return colour.isValid() ? colour : QColor(Qt::white);
}

std::optional<QColor> parseRgb(const QString& text) {
  const std::vector<int> rgb = parseInts(text, ',');
  const auto isByte = [](int value) { return std::in_range<std::uint8_t>(value); };
  // The range is tested on whole ints, so 256 or -1 is refused rather than wrapped. Numbers after
  // the third are tested too, though not used.
  if (rgb.size() < 3 || !std::ranges::all_of(rgb, isByte)) return {};
  return QColor(rgb[0], rgb[1], rgb[2]);
}

QColor ConvertPercentStringToColor(float r, float g, float b, float a) { return QColor::fromRgbF(r, g, b, a); }

QString AddStringColor(const QString& content, const QString& colorCode) {
  return "<color=#" + colorCode + ">" + content + "</color>";
}

int RandomRange(int min, int max) { return Random::range(min, max); }
float RandomRange(float min, float max) { return static_cast<float>(Random::between(min, max)); }

QPointF ConvertScreenPositonToCanvas(QPointF screenPos, QSizeF canvas, QSizeF screen) {
  // Scales each axis by itself: x 960 on a screen 1920 wide is 640 on a canvas 1280 wide.
  return {screenPos.x() / screen.width() * canvas.width(), screenPos.y() / screen.height() * canvas.height()};
}

}  // namespace veska::Ulti
