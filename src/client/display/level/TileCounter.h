#pragma once

namespace plumwick {

class TextField;

// The number on a bomb or on ice: one large digit, or two smaller ones centred in the same place.
class TileCounter {
public:
    // `digitY` is where the field stands for a single digit. The field must outlive the counter.
    TileCounter(TextField& field, double digitY) : m_field(&field), m_digitY(digitY) {}

    void show(int count) const;

private:
    TextField* m_field;
    double m_digitY;
};

} // namespace plumwick
