// The six dialog templates, as the resource table hands them to the host.
#pragma once

#include "host/resources.h"

const host::DialogTemplate& mainDialogTemplate();   // LINDLG
const host::DialogTemplate& toolbarTemplate();      // TYOKALUT
const host::DialogTemplate& coefficientTemplate();  // MATDLG
const host::DialogTemplate& rotationTemplate();     // KIERROT
const host::DialogTemplate& translationTemplate();  // SIIRTO
const host::DialogTemplate& shearTemplate();        // VAANTO
