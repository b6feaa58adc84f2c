/*
 * Sets up a view's geometry and changes its matrices. fitToClient derives everything from the
 * client size, scale and aspect, so it has to run again after any of them changes. The functions
 * that return a matrix copy it before the change, so that a caller can put the old one back.
 */
#include "view/view_state.h"

#include <algorithm>

cMuunnettuIkkuna::cMuunnettuIkkuna() {
  deviceMatrix.setIdentity();
  mappingMatrix.setIdentity();
  viewMatrix.setIdentity();
}

void fitToClient(cMuunnettuIkkuna& view, const host::RECT& client) {
  view.clientRect.left = static_cast<std::int16_t>(client.left);
  view.clientRect.top = static_cast<std::int16_t>(client.top);
  view.clientRect.right = static_cast<std::int16_t>(client.right);
  view.clientRect.bottom = static_cast<std::int16_t>(client.bottom);
  // Halved as integers first: a client area 601 pixels wide centres on 300.
  view.halfWidth = static_cast<double>(view.clientRect.right / 2);
  view.halfHeight = static_cast<double>(view.clientRect.bottom / 2);
  // The casts drop the fraction: at scale 30 and aspect 1, a 601 by 400 area gives 300 / 30 = 10
  // units across and 200 / 30 = 6 up, so gridExtent is 6.
  view.unitsAcross = static_cast<std::int16_t>(view.halfWidth / view.scale);
  view.unitsUp = static_cast<std::int16_t>(view.halfHeight / (view.aspect * view.scale));
  view.gridExtent = std::min(view.unitsAcross, view.unitsUp);
  setViewport(view.deviceMatrix, view.scale, view.halfWidth, view.halfHeight, view.aspect);
}

Matrix rotateView(cMuunnettuIkkuna& view, const Matrix& rotation) {
  const Matrix previous = view.viewMatrix;
  view.viewMatrix *= rotation;
  return previous;
}

Matrix takeViewMatrix(cMuunnettuIkkuna& view) {
  const Matrix previous = view.viewMatrix;
  view.viewMatrix.setIdentity();
  return previous;
}

// Passing the returned matrix to setMappingMatrix after the figure is drawn ends its placement.
Matrix pushFigureMatrix(cMuunnettuIkkuna& view, const Matrix& figure) {
  const Matrix previous = view.mappingMatrix;
  view.mappingMatrix *= figure;
  return previous;
}

void setMappingMatrix(cMuunnettuIkkuna& view, const Matrix& mapping) { view.mappingMatrix = mapping; }

Matrix takeMappingMatrix(cMuunnettuIkkuna& view) {
  const Matrix previous = view.mappingMatrix;
  view.mappingMatrix.setIdentity();
  return previous;
}
