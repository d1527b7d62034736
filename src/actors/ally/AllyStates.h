/*
 * Gives callers the state in which an ally begins.
 */
#pragma once

#include "actors/State.h"

State<Character>* firstAllyState();
