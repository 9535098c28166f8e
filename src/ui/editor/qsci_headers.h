#pragma once

// The QScintilla headers declare their signals and slots with the bare
// `signals` and `slots` words, which this project switches off
// (QT_NO_KEYWORDS). Include QScintilla only through this header.

#include <QtCore/qobject.h>

#ifndef signals
#define signals Q_SIGNALS
#define QM_DEFINED_SIGNALS
#endif
#ifndef slots
#define slots Q_SLOTS
#define QM_DEFINED_SLOTS
#endif

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>
#include <Qsci/qsciscintillabase.h>

#ifdef QM_DEFINED_SIGNALS
#undef signals
#undef QM_DEFINED_SIGNALS
#endif
#ifdef QM_DEFINED_SLOTS
#undef slots
#undef QM_DEFINED_SLOTS
#endif
