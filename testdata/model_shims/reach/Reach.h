#pragma once
/* JunctionsState() in a block comment is not a call. */
int Pipes();
