// Program-wide switches of the "[Advanced Features]" settings that the pipe model reads and sets.
#pragma once

// "StaticPressure": the static-pressure and momentum-mixing boundary options are offered. Reading a pipe that
// uses them switches it on, so a model that needs them shows them.
inline bool StaticPressureOption = false;

// The developer switch that stops at every error: pop-ups also show who closed a pipe.
inline bool StopAtEveryError = false;
