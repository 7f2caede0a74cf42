#pragma once
// The settings file's format: the INI text of Qt's own IniFormat, read and
// written by the program itself, so that a value is always the text it is.
//
// Qt's IniFormat decodes a value that begins with "@" as a stored Qt value:
// "@Variant(...)" goes through QDataStream, where a few bytes can claim a
// list of billions of entries, and "@ByteArray(...)" or "@Rect(...)" change
// what a name reads as. Here only the "@@" that marks a text beginning with
// "@" is undone; everything else reads as typed. Files that Qt's IniFormat
// wrote read the same here, and the files written here read the same there.

#include <QSettings>

namespace core {

// The format to open the settings file with (registered once, with the
// extension "ini", so that the file keeps its name and folder).
QSettings::Format TextIniFormat();

// The two halves of the format, on the whole file's text. The writing half
// flushes a file device and syncs it to the disk, and fails when either
// fails, so that the file it is to replace is kept.
bool ReadIniText(QIODevice& device, QSettings::SettingsMap& map);
bool WriteIniText(QIODevice& device, const QSettings::SettingsMap& map);

}  // namespace core
