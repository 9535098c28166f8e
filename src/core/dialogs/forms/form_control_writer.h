#pragma once

#include "dialogs/element_insertion.h"
#include "dialogs/forms/form_control_model.h"

namespace qm {

// The HTML of a form control, as the pieces the dialog inserts one after
// the other (one undo step for all). N is the name through MakeIdentifier,
// EV the event attributes; quoted values are written through QuotedValue,
// visible texts as typed.
//
// - Check boxes (radio buttons with TYPE="radio"), per value L, two pieces:
//   «<INPUT TYPE="checkbox" NAME="N" VALUE="L"[ CHECKED]EV> L[<BR>]», CR LF.
// - List box: «<SELECT NAME="N" SIZE=S[ MULTIPLE]EV>», CR LF, per value V
//   «  <OPTION VALUE="V"> V» and CR LF, then «</SELECT>» with its CR LF.
// - Drop-down list: one piece, as the list box without SIZE and MULTIPLE.
// - Multi-line text box: one piece, «<TEXTAREA NAME="N"[ COLS=C][ ROWS=R]
//   [ WRAP=virtual|physical]EV>», each line of the initial text, an empty
//   line, «</TEXTAREA>», every line ended by CR LF.
// - Text box: «<INPUT TYPE="text|password" NAME="N"[ SIZE=S][ MAXLENGTH=M]
//   [ VALUE="V"]EV>» CR LF.
// - Push button: «<INPUT TYPE="button|reset|submit" VALUE="T"EV>» CR LF.
// - Hidden input: «<INPUT TYPE="hidden"[ NAME="N"][ VALUE="V"]>» CR LF.
// - File attachment: «<INPUT TYPE="file" NAME="N"[ ACCEPT="A"]EV>» CR LF.
ElementLines FormControlPieces(const FormControlModel& model);

} // namespace qm
