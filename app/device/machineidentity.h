#pragma once

#include "kldevicedata.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Which machine is on the link, from what it reports: its serial number and
// the model code of its firmware reply.
namespace Kalvo::MachineIdentity {

// The model code of a firmware reply's text ("N7" of "N7_V3.0.2"): the part
// before the last "_V", letters, digits and "-" only, at most 16 of them;
// empty when the text names none.
QString modelCodeOf(const QString& firmwareText);

// The family ("T6", "T7", "T8") a serial number or model code names, empty
// when it names none.
QString familyNamedBy(const QString& text);

// The series name that stands for a family when no machine list names one.
QString seriesOfFamily(const QString& family);

// The family of a machine record ("T6", "T7", "T8" or empty).
using FamilyOf = std::function<QString(const KL_DEVICE_DATA&)>;

// The record `connected` stands for, from what the machine reported:
// - a known record whose serial-number prefix starts the serial, or whose
//   model code is the reported one, gives its series part;
// - with no known records, the reported model code becomes the model code
//   and the name, and the family the model code or the serial names (through
//   `familyOf`, the family of a model code when one is set) its series;
// - otherwise, with `familyOf` given, the first known record of the family
//   the model code or serial names (else of `connected`'s own family) when
//   `connected` is of another family or its model code is not in the list;
//   else `connected` as it is. A model code the list lacks never moves the
//   machine to another family.
// Link fields (address, flags, serial, versions) are kept; a wired name is
// the model code with the link's suffix.
KL_DEVICE_DATA identify(const KL_DEVICE_DATA& connected, const QList<KL_DEVICE_DATA>& known, const QString& serial,
                        const QString& modelCode, const QString& familyOfModel = QString(),
                        const FamilyOf& familyOf = FamilyOf());

// The family ("T7" or "T8") of a machine that answered the ASCII words with
// `serial`: that of the known record whose serial-number prefix starts it,
// else the family the serial names, else the first of `guesses` that is an
// ASCII family; "T8" when nothing tells.
QString asciiFamily(const QList<KL_DEVICE_DATA>& known, const QString& serial, const QStringList& guesses,
                    const FamilyOf& familyOf);

// The record of a machine of `family` on the link `link`: the known record of
// that family whose serial-number prefix starts `serial`; else `link`'s own
// series when it is of that family; else the first known record of the
// family; else a record named by the family. Link fields are `link`'s; a
// wired name is the model code with the link's suffix.
KL_DEVICE_DATA recordOfFamily(const KL_DEVICE_DATA& link, const QList<KL_DEVICE_DATA>& known, const QString& family,
                              const QString& serial, const FamilyOf& familyOf);

}
