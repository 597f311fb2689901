#pragma once
// The weight conversion table: 11 boxes under "kN" ... "mN".

#include "exercises/TabConversion.h"

class TTabPoidsForm final : public exercices::TTabConversion {
  Q_OBJECT
public:
  TTabPoidsForm();
};
