#pragma once

#include "materinfo.h"
#include <QString>
#include <QVector>
#include <utility>

// The material record of the main page's material messages. A pure function
// of the text: any thread.
namespace MaterialRecord {

// A material carries a handful of knives; a message listing more is cut short.
constexpr int kMaxListEntries = 256;

// The knife choices of a material: (code, name), in the message's order.
using KnifeChoices = QVector<std::pair<QString, QString>>;

// The record of a material message; its knife choices are appended to knives.
MATER_INFO read(const QString& text, KnifeChoices& knives);

}
