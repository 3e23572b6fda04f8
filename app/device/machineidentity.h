#pragma once

#include "kldevicedata.h"
#include <QList>
#include <QString>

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

// The record `connected` stands for, from what the machine reported:
// - a known record whose serial-number prefix starts the serial, or whose
//   model code is the reported one, gives its series part;
// - with no known records, the reported model code becomes the model code
//   and the name, and the family the model code or the serial names (through
//   `familyOf`, the family of a model code when one is set) its series;
// - otherwise `connected` is kept as it is.
// Link fields (address, flags, serial, versions) are kept; a wired name is
// the model code with the link's suffix.
KL_DEVICE_DATA identify(const KL_DEVICE_DATA& connected, const QList<KL_DEVICE_DATA>& known, const QString& serial,
                        const QString& modelCode, const QString& familyOfModel = QString());

}
