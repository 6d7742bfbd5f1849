// Stands before both stages of every shader. VARYING is `out` in the vertex stage and `in` in the fragment stage.
precision highp float;
precision highp int;

layout(std140) uniform Pass {
  mat4 uViewProjection;
  vec3 uCameraPosition;
  vec3 uCameraForward;
  vec3 uToLight;
  vec4 uLightColor;
  vec4 uAmbientLight;
  vec4 uFogColor;
  vec4 uFog;
  vec4 uTaps[8];
  int uTapCount;
  float uTime;
};

VARYING vec2 vUv;
VARYING vec2 vLightmapUv;
VARYING vec4 vColor;
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING float vDepth;
