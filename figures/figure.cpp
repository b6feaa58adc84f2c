/*
 * Default behaviour of the figure base classes: the shared state is stored, while drawing does
 * nothing and the setters ignore their argument unless a derived figure overrides them.
 */
#include "figures/figure.h"

cPiirrettava_objekti::cPiirrettava_objekti(const Vector& position, host::HPEN pen, const Matrix& matrix)
    : position(position), matrix(matrix), mapped(0), pen(pen) {}

Vector cPiirrettava_objekti::referencePoint() { return position; }

void cPiirrettava_objekti::draw(cMuunnettuIkkuna) {}

cSateellinen::cSateellinen(const Vector& position, host::HPEN pen, const Matrix& matrix, double radius,
                           const Vector& secondPoint)
    : cPiirrettava_objekti(position, pen, matrix), radius(radius), stretch(1.0), secondPoint(secondPoint) {}

Vector cSateellinen::referencePoint() { return secondPoint; }

void cSateellinen::draw(cMuunnettuIkkuna) {}

std::int16_t cSateellinen::setFirstPoint(const Vector&) { return 0; }

std::int16_t cSateellinen::setSecondPoint(const Vector&) { return 0; }

// Returns the matrix still in force, so handing the result back later changes nothing either.
Matrix cSateellinen::exchangeMatrix(const Matrix&) { return matrix; }
