// The menu bar of the main dialog and the two accelerator tables.
#pragma once

#include "host/resources.h"

const host::MenuTemplate& mainMenuTemplate();         // menu MENU
const host::AcceleratorTemplate& pikaAccelerators();  // accelerator table PIKA
const host::AcceleratorTemplate& menuAccelerators();  // accelerator table MENU (never loaded)
