// Remaining times as text, colours from text, and a little arithmetic.
#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>

namespace veska::Ulti {

// The two largest units: "01d 02", "02:05" (hours) or "05:09" (minutes). Time that has run out is "00:00".
QString convertCountDownTimeToText(int seconds);
// The same, but hours keep their seconds: "02:05:09".
QString convertCountDownTimeToTextShowSecond(int seconds);
// A time that the server sends as a long, made a count for a countdown: never negative, and one too long to count
// is the longest wait rather than a short one wrapped from it.
int countableSeconds(std::int64_t seconds);

// "RRGGBB" or "RRGGBBAA", without "#". White when the text is no colour.
QColor ConvertHexStringToColor(const QString& hex);
// "red,green,blue", each from 0 to 255.
std::optional<QColor> parseRgb(const QString& text);
// Components from 0 to 1.
QColor ConvertPercentStringToColor(float r, float g, float b, float a);
QString AddStringColor(const QString& content, const QString& colorCode);

// Whole numbers stop short of max.
int RandomRange(int min, int max);
float RandomRange(float min, float max);

QPointF ConvertScreenPositonToCanvas(QPointF screenPos, QSizeF canvas, QSizeF screen);

}  // namespace veska::Ulti
