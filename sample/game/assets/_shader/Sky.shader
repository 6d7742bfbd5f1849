{ "floats": { "_DtoN": 0 } }

#fragment
uniform sampler2D _MainTex_2;
uniform float _DtoN;

void main() {
  vec3 sky = mix(texture(_MainTex, vUv), texture(_MainTex_2, vUv), _DtoN).rgb;
  // Each cell of the sky has one star, which shows as far as the sky is dark.
  vec2 cell = floor(vPosition.xy / 1.5);
  vec2 star = fract(sin(vec2(dot(cell, vec2(12.9, 78.2)), dot(cell, vec2(39.3, 11.1)))) * 437.5);
  float shine = 1.0 - smoothstep(0.0, 0.04, distance(vPosition.xy / 1.5 - cell, star));
  oColor = vec4(sky + shine * max(1.0 - 2.2 * sky.b, 0.0) * 1.5, 1.0);
}
